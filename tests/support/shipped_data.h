#pragma once
// The shipped data folder written by the build (pictures, layouts, item lists, settings files), and a
// quick way for screen tests to lay it into their own data folder.

#include <QString>

namespace lm::test
{

// The build's shipped data folder.
QString shippedDataDir();

// A file of the build's shipped data folder, by its name there.
QString shippedDataFile(const QString& name);

// Copies the shipped files a screen needs into `dataDir`: every picture, position file and item list, and
// of the record books only the nationwide ones. The regional and firm-style record books (nine in ten of
// the files) are left out: no screen test opens them, and copying them cost a second or more per test.
void ShippedData_InstallScreens(const QString& dataDir);

} // namespace lm::test
