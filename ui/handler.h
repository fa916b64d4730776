#pragma once
// Every event handler runs through guarded(): an error raised in it abandons the
// handler and is shown in the standard error box, and the program goes on.
//
//   connect(button, &QPushButton::clicked, this, guarded(dialogs_, this, [this] { compute(); }));

#include "core/apperror.h"
#include "ui/dialogs.h"

#include <QString>
#include <exception>
#include <type_traits>
#include <utility>

class QWidget;

// Shows an error caught from a handler in the error box, the error's message
// and a point; want of memory as "Out of memory.".
void reportError(Dialogs &dialogs, QWidget *parent, const std::exception &error);

// An error met while `window` closes: on standard error when a signal closes
// it (the ClosingOnSignal property), for the program must end without
// waiting on a box; otherwise as reportError.
void reportClosingError(Dialogs &dialogs, QWidget *window, const std::exception &error);

// Calls a handler with the signal's arguments, or with none when it takes
// none of them.
template <typename Handler, typename... Args> void callHandler(const Handler &handler, Args &&...args)
{
    if constexpr (std::is_invocable_v<const Handler &, Args...>)
        handler(std::forward<Args>(args)...);
    else
        handler();
}

template <typename Handler> auto guarded(Dialogs &dialogs, QWidget *parent, Handler handler)
{
    return [dialogs = &dialogs, parent, handler = std::move(handler)](auto &&...args) {
        try {
            callHandler(handler, std::forward<decltype(args)>(args)...);
        } catch (const std::exception &error) {
            reportError(*dialogs, parent, error);
        }
    };
}
