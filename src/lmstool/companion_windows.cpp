// The desktop's windows of other programs, found by caption: the X11 window list (_NET_CLIENT_LIST with
// each window's _NET_WM_NAME) and the window manager's requests to close a window, to keep it above the
// others and to bring it to the front. Without a window system the alignment program is found by its
// running process instead.

#include "lmstool/link_programs.h"

#include "platform/process/process.h"

#include <QFileInfo>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <xcb/xcb.h>

namespace lm
{

namespace
{

class Desktop
{
public:
    Desktop() : c_(xcb_connect(nullptr, nullptr))
    {
        if (!ok())
            return;
        if (const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c_)).data)
            root_ = screen->root;
    }
    ~Desktop() { xcb_disconnect(c_); }
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    bool ok() const { return c_ && xcb_connection_has_error(c_) == 0; }

    std::optional<xcb_window_t> find(const QString& caption)
    {
        if (!ok() || root_ == 0)
            return std::nullopt;
        const QByteArray list = property(root_, atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW);
        const auto* windows = reinterpret_cast<const xcb_window_t*>(list.constData());
        for (qsizetype i = 0; i < list.size() / qsizetype(sizeof(xcb_window_t)); ++i)
            if (title(windows[i]) == caption)
                return windows[i];
        return std::nullopt;
    }

    // A client message to the window manager about `window`.
    void ask(xcb_window_t window, const char* what, std::array<uint32_t, 5> data)
    {
        xcb_client_message_event_t ev{};
        ev.response_type = XCB_CLIENT_MESSAGE;
        ev.format = 32;
        ev.window = window;
        ev.type = atom(what);
        for (int i = 0; i < 5; ++i)
            ev.data.data32[i] = data[i];
        xcb_send_event(c_, 0, root_,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&ev));
        xcb_flush(c_);
    }

    xcb_atom_t atom(const char* name)
    {
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(
            xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, uint16_t(strlen(name)), name), nullptr), &free);
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

private:
    QByteArray property(xcb_window_t window, xcb_atom_t prop, xcb_atom_t type)
    {
        std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply(
            xcb_get_property_reply(c_, xcb_get_property(c_, 0, window, prop, type, 0, 1 << 16), nullptr),
            &free);
        if (!reply)
            return QByteArray();
        return QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                          xcb_get_property_value_length(reply.get()));
    }

    QString title(xcb_window_t window)
    {
        const QByteArray name = property(window, atom("_NET_WM_NAME"), atom("UTF8_STRING"));
        if (!name.isEmpty())
            return QString::fromUtf8(name);
        return QString::fromUtf8(property(window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING));
    }

    xcb_connection_t* c_;
    xcb_window_t root_ = 0;
};

// Without a window system: the alignment program's window is there while its program runs.
qint64 alignProcess(const QString& caption)
{
    if (caption != kAlignCaption)
        return 0;
    return process::findRunning(QFileInfo(Align_ProgramPath()).fileName());
}

} // namespace

CompanionWindows desktopWindows()
{
    CompanionWindows w;
    w.exists = [](const QString& caption) {
        Desktop d;
        if (d.ok())
            return d.find(caption).has_value();
        return alignProcess(caption) != 0;
    };
    w.requestClose = [](const QString& caption) {
        Desktop d;
        if (!d.ok()) {
            if (const qint64 pid = alignProcess(caption))
                process::stop(pid);
            return;
        }
        if (const auto window = d.find(caption))
            d.ask(*window, "_NET_CLOSE_WINDOW", {XCB_CURRENT_TIME, 2, 0, 0, 0});
    };
    w.makeTopMost = [](const QString& caption) {
        Desktop d;
        if (!d.ok())
            return;
        if (const auto window = d.find(caption))
            d.ask(*window, "_NET_WM_STATE", {1, d.atom("_NET_WM_STATE_ABOVE"), 0, 2, 0});
    };
    w.activate = [](const QString& caption) {
        Desktop d;
        if (!d.ok())
            return;
        if (const auto window = d.find(caption))
            d.ask(*window, "_NET_ACTIVE_WINDOW", {2, XCB_CURRENT_TIME, 0, 0, 0});
    };
    w.start = [](const QString& program, bool focus) {
        process::startDetached(program, {},
                               focus ? process::ShowHint::Normal : process::ShowHint::NoActivate);
    };
    return w;
}

} // namespace lm
