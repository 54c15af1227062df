#pragma once
// The remote-support tool and the distribution watch: whether the remote-support menu is offered, the
// tool's file kept under its executable name only while the internet answers, and the notice program
// of a running distribution.

#include <QString>
#include <QStringList>
#include <functional>

namespace lm::app
{

// Folder of the remote-support tool: the PROGRAMFILES environment value; empty when unset.
QString RemoteSupport_Dir();
// The host whose answer shows that the internet can be reached (registry Setting\RemoteSupportHost).
QString RemoteSupport_Host();
// Whether that host answers (a bounded ping or TCP probe; the host is only ever an argument).
bool RemoteSupport_InternetAnswers();

// The tool when installed under its executable name, else empty.
QString RemoteSupport_Path();

struct RemoteSupportMenu {
    bool visible = false; // the item and its separator
    bool enabled = false; // the internet answered
};

// With neither the tool nor its parked copy in `dir`, the item is hidden and nothing is asked. Otherwise
// the item shows, is enabled when `internetAnswers` says so, and the tool's file takes its executable
// name when enabled and its parked name when not (a name is changed only while the other is free).
RemoteSupportMenu RemoteSupport_Decide(const QString& dir, const std::function<bool()>& internetAnswers);

// The notice program of a running distribution in the distribution folder (registry
// Setting\UpdateNoticeDir); empty when the folder is not set or the program cannot be found there.
QString UpdateNotice_Find();
// Its arguments: the notice file, the program's own executable base and the close-time option.
QStringList UpdateNotice_Arguments(const QString& programDir, const QString& exeName);

} // namespace lm::app
