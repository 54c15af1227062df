#pragma once
// Values of the loaded settings by the named key indexes of the *_keys.h headers. Code outside the
// loaders reads a key through these, never by looking its text up in a key list at run time.

#include "settings/prtinit_keys.h"
#include "settings/sysinit_keys.h"

#include <QString>

namespace lm::settings
{

// SYSINIT.ini's key list (number and text of the same index).
int sysInt(sysinit::SysKey key);
QString sysText(sysinit::SysKey key);

// [印字条件1]: the number, the text, and the number of a key that may be written as text (its text read
// as a number when there is one, else the number).
int prt1Int(prtinit::c1::Key key);
QString prt1Text(prtinit::c1::Key key);
int prt1Number(prtinit::c1::Key key);

// [印字条件2]/[印字条件3].
int prt2Int(prtinit::c2::Key key);
QString prt2Text(prtinit::c2::Key key);

// [印字条件4].
int prt4Int(prtinit::c4::Key key);

// The number of a key, or `unread` while its file's settings are not read yet (the loaders fill the key
// lists): for code that may run before the program has read its settings.
int sysIntOr(sysinit::SysKey key, int unread);
int prt1IntOr(prtinit::c1::Key key, int unread);
int prt2IntOr(prtinit::c2::Key key, int unread);

} // namespace lm::settings
