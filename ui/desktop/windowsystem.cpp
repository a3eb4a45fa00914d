// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowsystem.h"

#include "withdrawal.h"

#include <QByteArray>

#include <wayland-client.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

namespace {

// What the program needs to know of a Wayland compositor to choose.
struct Compositor
{
    bool drawsFrames = false; // it offers to draw a window's frame itself
    int32_t largestScale = 1; // of its screens
    std::vector<wl_output *> screens;
};

void noteScale(void *compositor, wl_output *, int32_t scale)
{
    auto *seen = static_cast<Compositor *>(compositor);
    seen->largestScale = std::max(seen->largestScale, scale);
}

void ignoreGeometry(void *, wl_output *, int32_t, int32_t, int32_t, int32_t, int32_t,
                    const char *, const char *, int32_t)
{
}
void ignoreMode(void *, wl_output *, uint32_t, int32_t, int32_t, int32_t) {}
void ignoreDone(void *, wl_output *) {}

// Newer versions of the library add the events of later versions of the interface, which a
// screen bound at version 2 never sends.
wl_output_listener makeOutputListener()
{
    wl_output_listener listener{};
    listener.geometry = ignoreGeometry;
    listener.mode = ignoreMode;
    listener.done = ignoreDone;
    listener.scale = noteScale;
    return listener;
}

const wl_output_listener outputListener = makeOutputListener();

void noteGlobal(void *compositor, wl_registry *registry, uint32_t name, const char *interface,
                uint32_t version)
{
    auto *seen = static_cast<Compositor *>(compositor);
    if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0) {
        seen->drawsFrames = true;
    } else if (std::strcmp(interface, wl_output_interface.name) == 0 && version >= 2) {
        // Version 2 is the first to tell the scale.
        auto *output = static_cast<wl_output *>(
                wl_registry_bind(registry, name, &wl_output_interface, 2));
        wl_output_add_listener(output, &outputListener, compositor);
        seen->screens.push_back(output);
    }
}

void ignoreRemovedGlobal(void *, wl_registry *, uint32_t) {}

const wl_registry_listener registryListener{noteGlobal, ignoreRemovedGlobal};

// The Wayland compositor the session names; nothing when there is none to reach. Two round
// trips, the globals and then what the screens say, far below a millisecond.
std::optional<Compositor> lookAtCompositor()
{
    // A session without one names none. A connection handed down as WAYLAND_SOCKET can be
    // taken only once: it is left to the toolkit.
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        || qEnvironmentVariableIsSet("WAYLAND_SOCKET"))
        return std::nullopt;
    wl_display *display = wl_display_connect(nullptr);
    if (!display)
        return std::nullopt;
    Compositor compositor;
    wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, &compositor);
    const bool answered = wl_display_roundtrip(display) >= 0 && wl_display_roundtrip(display) >= 0;
    std::for_each(compositor.screens.begin(), compositor.screens.end(), wl_output_destroy);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return answered ? std::optional(compositor) : std::nullopt;
}

} // namespace

void chooseWindowSystem()
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return;
    const std::optional<Compositor> compositor = lookAtCompositor();
    if (!compositor)
        return;
    // Without an X11 server the toolkit would only warn before turning to Wayland.
    const bool x11Offered = !qEnvironmentVariableIsEmpty("DISPLAY");
    // Such a desktop stretches an X11 program's windows on a scaled screen: text and hearts
    // blur. Yet a Qt before 6.8 can abort on Wayland as it hides a menu, a message box or a
    // tooltip (see withdrawal.cpp), so there the X11 server serves wherever there is one:
    // blurred on a scaled screen, as the windows are anyway where such a Qt comes without its
    // Wayland platform, which it does unless the user adds it.
    const bool x11Serves = x11Offered
            && (waylandHidingCanAbort()
                || (!compositor->drawsFrames && compositor->largestScale == 1));
    // The other one follows, for the toolkit to take where the first is missing: Qt's Wayland
    // platform comes in a package of its own.
    qputenv("QT_QPA_PLATFORM", QByteArray(x11Serves ? "xcb;wayland" : "wayland;xcb"));
}
