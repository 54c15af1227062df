// The printer the print-settings screens show: the configured PDF writer taken as it is, the Japanese
// fonts of a printer in its order, and its papers (none for no printer or one that cannot be asked),
// with the printer layer's queries answering as a printer would.
#include "setup/setup_rules_fixture.h"

#include "platform/printer/printer_output.h"
#include "settings/sysinit_settings.h"
#include "setup/prtini_common.h"

namespace lm::test
{
namespace print_settings_printer_test
{

using namespace lm::setup;

class PrintSettingsPrinter : public SetupTest
{
protected:
    void TearDown() override
    {
        printer::setFontQuery({});
        printer::setPaperQuery({});
        SetupTest::TearDown();
    }
};

TEST_F(PrintSettingsPrinter, TheConfiguredPrinterItsJapaneseFontsAndItsPapers)
{
    settings::sysIni().PrinterName = printer::pdfWriterName();
    EXPECT_EQ(PrintSettings_Printer(), printer::pdfWriterName());

    QStringList asked;
    printer::setFontQuery([&](const QString& device) {
        asked << device;
        return QStringList{QStringLiteral("Arial"), QStringLiteral("ＭＳ 明朝"), QStringLiteral("Courier"),
                           QStringLiteral("ＭＳ ゴシック")};
    });
    EXPECT_EQ(PrintSettings_JapaneseFonts(QStringLiteral("Office-Laser")),
              (QStringList{QStringLiteral("ＭＳ 明朝"), QStringLiteral("ＭＳ ゴシック")}));
    EXPECT_EQ(asked, QStringList{QStringLiteral("Office-Laser")});

    const QList<printer::PrinterPaper> a4{{9, QStringLiteral("A4")}};
    printer::setPaperQuery([&](const QString& device) -> std::optional<QList<printer::PrinterPaper>> {
        if (device == QStringLiteral("Office-Laser"))
            return a4;
        return std::nullopt;
    });
    EXPECT_EQ(PrintSettings_Papers(QStringLiteral("Office-Laser")), std::optional(a4));
    EXPECT_EQ(PrintSettings_Papers(QStringLiteral("Gone")), std::nullopt) << "a driver that does not answer";
    EXPECT_EQ(PrintSettings_Papers(QString()), std::nullopt) << "no printer is not asked";
}

} // namespace print_settings_printer_test
} // namespace lm::test
