#pragma once
// The program as the notice of a save or read that waits on the file server (store/db_wait.h,
// Db_ServerWaitInstall): a process of its own, so that the notice is drawn while the program's own thread
// waits in a call to the server, by a main thread of its own as Qt's widgets ask.

namespace lm::app
{

// Shows each text read from the standard input (records ended by a NUL: the title, a line feed, the
// text) in a window of its own that stays above the others, until that input ends: the program let the
// notice go, or ended (its end of the socket closed with it). With Db_ServerWaitReport among the
// arguments it writes "shown <title>: <text>" (its lines joined by " / ") on its standard output when its
// window shows a text, and "gone" at its end.
int ServerWaitNotice_Run(int argc, char** argv);

} // namespace lm::app
