// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayList>
#include <QGuiApplication>
#include <QRect>
#include <QWidget>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

// What a top-level window tells an X11 window manager, read back from the X server.
class X11Window
{
public:
    explicit X11Window(QWidget *window)
        : connection_(qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection()),
          id_(static_cast<xcb_window_t>(window->winId()))
    {
    }

    // The names of the atoms a property holds, such as _NET_WM_STATE_SKIP_TASKBAR.
    QByteArrayList atoms(const char *property) const
    {
        QByteArrayList names;
        const auto reply = own(xcb_get_property_reply(
                connection_,
                xcb_get_property(connection_, false, id_, atom(property), XCB_ATOM_ATOM, 0, 1024),
                nullptr));
        if (!reply || reply->format != 32)
            return names;
        const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
        for (int i = 0; i < xcb_get_property_value_length(reply.get()) / 4; ++i)
            names.append(name(atoms[i]));
        return names;
    }

    // Where the window manager's frame around the window stands on the screen, as the X
    // server has it now; the window's own place where no window manager frames it.
    QRect frame() const
    {
        xcb_window_t framing = id_;
        const auto tree =
                own(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, id_), nullptr));
        if (tree && tree->parent != tree->root)
            framing = tree->parent;
        const auto geometry = own(xcb_get_geometry_reply(
                connection_, xcb_get_geometry(connection_, framing), nullptr));
        return geometry ? QRect(geometry->x, geometry->y, geometry->width, geometry->height)
                        : QRect();
    }

    bool hasProperty(const char *property) const
    {
        const auto reply = own(xcb_get_property_reply(
                connection_,
                xcb_get_property(connection_, false, id_, atom(property), XCB_ATOM_ANY, 0, 1),
                nullptr));
        return reply && reply->type != XCB_ATOM_NONE;
    }

    // A window manager removes the state of a window that is hidden.
    void forgetState()
    {
        xcb_delete_property(connection_, id_, atom("_NET_WM_STATE"));
        xcb_flush(connection_);
    }

private:
    // xcb hands out each reply for the caller to free.
    template<typename T>
    static std::unique_ptr<T, decltype(&std::free)> own(T *reply)
    {
        return {reply, &std::free};
    }

    xcb_atom_t atom(const char *name) const
    {
        const auto reply = own(xcb_intern_atom_reply(
                connection_,
                xcb_intern_atom(connection_, false, uint16_t(std::strlen(name)), name), nullptr));
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    QByteArray name(xcb_atom_t atom) const
    {
        const auto reply = own(xcb_get_atom_name_reply(
                connection_, xcb_get_atom_name(connection_, atom), nullptr));
        return reply ? QByteArray(xcb_get_atom_name_name(reply.get()),
                                  xcb_get_atom_name_name_length(reply.get()))
                     : QByteArray();
    }

    xcb_connection_t *connection_;
    xcb_window_t id_;
};
#endif
