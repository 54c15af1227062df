#pragma once
// The process's asks for a file's attributes that a network client may send to the file server, counted
// where they enter the C library (lock_file_test.cpp defines the calls for this test program): every stat
// of a name or a descriptor, and every statx but those that take what the client holds
// (AT_STATX_DONT_SYNC). NFS's client drops a file's attributes at every lock it takes, so a stat of a file
// just locked is a round trip.

namespace lm::test
{
long attributeAsks();
} // namespace lm::test
