#pragma once
// The mail link's TCP connection to a server, as the mail library's sockets are made: every step of it
// (the look-up of the server's name, the connect to each of its addresses, each read and write) is bounded
// by the exchange's time-out, and a failed connect says which server and what the system answered.
//
// The names are looked up here, not by the library's own socket: that one hands the C library's
// asynchronous look-up a request kept on its stack, and a look-up made right after another one (the next
// mail, the next server) can be told done by the answer to the one before, before its own is in. The
// connect then failed at once with "request in progress", and the late answer was written to a stack that
// had moved on.

#include <vmime/net/socket.hpp>

namespace lm::mail
{

vmime::shared_ptr<vmime::net::socketFactory> MailSocket_Factory();

} // namespace lm::mail
