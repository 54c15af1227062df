#include "platform/ini/ini_file.h"

namespace lm::area
{
void OutsideForm::Command1_Click()
{
    process::startDetached(QStringLiteral("DbMend"), {});
    registry::SaveSetting(QStringLiteral("Setting"), QStringLiteral("SortType"), QStringLiteral("1"));
    QFile f(QStringLiteral("MESINIT.ini"));
    if (QFile::exists(QStringLiteral("MESINIT.ini")) && QFileInfo::exists(QDir::cleanPath(folder_)))
        opened_ = ini::Baseline(QStringLiteral("SYSINIT.ini"), keys_);
    ini::WriteProfileKeys(keys_, QStringLiteral("SYSINIT.ini"));
    QProcess::execute(QStringLiteral("lpr"), {});
}
// Held and handed over, built empty, a path made from a text: no call.
void OutsideForm::Command2_Click(const ini::Baseline& shown)
{
    ini::Baseline none;
    opened_ = ini::Baseline();
    path_ = QDir::cleanPath(QDir::toNativeSeparators(folder_));
    flow_.Register(shown, none);
}
} // namespace lm::area
