// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowsystem.h"

#include <QByteArray>

#include <wayland-client.h>

#include <cstring>
#include <optional>

namespace {

// The protocol through which a compositor offers to draw a window's frame itself.
constexpr char decorationManager[] = "zxdg_decoration_manager_v1";

void noteGlobal(void *offered, wl_registry *, uint32_t, const char *interface, uint32_t)
{
    if (std::strcmp(interface, decorationManager) == 0)
        *static_cast<bool *>(offered) = true;
}

void ignoreRemovedGlobal(void *, wl_registry *, uint32_t) {}

// Whether the Wayland compositor the session names draws the windows' frames; nothing when
// there is none to reach. One round trip, far below a millisecond.
std::optional<bool> compositorDrawsFrames()
{
    // A session without one names none. A connection handed down as WAYLAND_SOCKET can be
    // taken only once: it is left to the toolkit.
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        || qEnvironmentVariableIsSet("WAYLAND_SOCKET"))
        return std::nullopt;
    wl_display *display = wl_display_connect(nullptr);
    if (!display)
        return std::nullopt;
    static const wl_registry_listener listener{noteGlobal, ignoreRemovedGlobal};
    bool offered = false;
    wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &listener, &offered);
    const bool answered = wl_display_roundtrip(display) >= 0;
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return answered ? std::optional(offered) : std::nullopt;
}

} // namespace

void chooseWindowSystem()
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return;
    const std::optional<bool> framesDrawn = compositorDrawsFrames();
    if (!framesDrawn)
        return;
    // Without an X11 server the toolkit would only warn before falling back to Wayland.
    const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY");
    qputenv("QT_QPA_PLATFORM", QByteArray(*framesDrawn || !x11 ? "wayland" : "xcb;wayland"));
}
