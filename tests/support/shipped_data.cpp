/*
 * Finds the build's data folder through a path fixed at compile time and copies its top-level
 * files into a test's folder, skipping the record books whose names do not match the nationwide
 * pattern.
 */
#include "shipped_data.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace lm::test
{

QString shippedDataDir()
{
    return QStringLiteral(LM_SHIPPED_DATA_DIR);
}

QString shippedDataFile(const QString& name)
{
    return QDir(shippedDataDir()).filePath(name);
}

namespace
{

// 記録簿(乗用)(2021).txt, 記録簿(貨物)点検(2018).gif: one vehicle group before the edition, no region or
// firm style.
bool isNationwideRecordBook(const QString& name)
{
    // Neither the first bracket pair nor the text after it may hold brackets, so a further pair
    // before the four-digit year fails the match.
    static const QRegularExpression nationwide(QStringLiteral(R"(^記録簿\([^()]*\)[^()]*\(\d{4}\)\.)"));
    return nationwide.match(name).hasMatch();
}

} // namespace

void ShippedData_InstallScreens(const QString& dataDir)
{
    const QDir shipped(shippedDataDir());
    QDir().mkpath(dataDir);
    for (const QString& name : shipped.entryList(QDir::Files)) {
        if (name.startsWith(QStringLiteral("記録簿")) && !isNationwideRecordBook(name))
            continue;
        // QFile::copy does not overwrite: a file already in dataDir stays as it is.
        QFile::copy(shipped.filePath(name), dataDir + u'/' + name);
    }
}

} // namespace lm::test
