#pragma once
// Moving files of old work folders to their new places without ever losing one: copy, compare, and only
// then remove the original.

#include <QString>

namespace lm::settings
{

// Copies `source` to `target` (replacing it when `overwrite`; otherwise an existing target is kept and
// the source stays), checks that the copy holds the same bytes, then removes the source. Returns true
// when the source is gone and the target holds its bytes.
bool moveFileVerified(const QString& source, const QString& target, bool overwrite);

// Moves every file of `folder` into `targetFolder` (replacing files of the same name); returns false when
// a file could not be moved (it then stays where it was).
bool moveFolderFiles(const QString& folder, const QString& targetFolder);

} // namespace lm::settings
