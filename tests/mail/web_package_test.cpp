// The web reservation package: the bytes of the two scripts, what the archive holds, and that a failure
// or a registration without the package leaves the Form folder as it was.

#include "mail_fixture.h"

#include "controls/LvChoice.h"
#include "mail/ui/MailIniForm.h"
#include "mail/web_package.h"
#include "support/permissions.h"

#include <archive.h>
#include <archive_entry.h>

namespace lm::test
{
namespace
{

using mail::CarNameRow;

// The names of the entries of a ZIP file, in archive order.
QStringList zipEntries(const QString& file)
{
    QStringList names;
    struct archive* a = archive_read_new();
    // Only the ZIP reader is registered, so a file in another format, like one that cannot be
    // opened, gives an empty list and the caller's comparison fails.
    archive_read_support_format_zip(a);
    const QByteArray path = QFile::encodeName(file);
    if (archive_read_open_filename(a, path.constData(), 10240) == ARCHIVE_OK) {
        struct archive_entry* e = nullptr;
        // The loop ends at the end of the archive and on any result but ARCHIVE_OK, so a damaged
        // archive shows as a shorter list. The entry belongs to the reader and is not freed here.
        while (archive_read_next_header(a, &e) == ARCHIVE_OK)
            names << QString::fromUtf8(archive_entry_pathname_utf8(e));
    }
    archive_read_free(a);
    return names;
}

// The content of a JavaScript string literal that starts at `from` (just after its opening quote), read
// as a browser would: the text up to the first unescaped quote, escapes resolved. Fails on a raw line
// break or a "</" that would end the page's script.
std::optional<QString> jsString(const QString& line, qsizetype& from)
{
    QString out;
    for (qsizetype i = from; i < line.size(); ++i) {
        const QChar c = line[i];
        if (c == QLatin1Char('"')) {
            // `from` moves past the closing quote only on success, so the caller can go on
            // checking the rest of the line from there. On failure it keeps its value.
            from = i + 1;
            return out;
        }
        // This looks at the raw text before any escape is resolved: "<" followed by a backslash
        // passes, "<" followed by "/" does not.
        if (c == QLatin1Char('<') && line.mid(i, 2) == QLatin1String("</"))
            return std::nullopt;
        if (c != QLatin1Char('\\')) {
            out += c;
            continue;
        }
        // Steps onto the character after the backslash. A backslash at the end of the line escapes
        // nothing and leaves the string open.
        if (++i >= line.size())
            return std::nullopt;
        const QChar n = line.at(i);
        if (n == QLatin1Char('x')) {
            out += QChar(line.mid(i + 1, 2).toUShort(nullptr, 16));
            i += 2;
        } else if (n == QLatin1Char('u')) {
            out += QChar(line.mid(i + 1, 4).toUShort(nullptr, 16));
            i += 4;
        } else {
            // Any other escaped character stands for itself, which covers an escaped quote,
            // backslash or slash.
            out += n == QLatin1Char('n') ? QChar(u'\n') : n == QLatin1Char('r') ? QChar(u'\r') : n;
        }
    }
    return std::nullopt;
}

// The comparison is on code page 932 bytes, not on decoded text, so a change of encoding, line
// ends or spacing fails too.
TEST(WebPackageScripts, ExactBytes)
{
    EXPECT_EQ(mail::WebPackage_MailSend(QStringLiteral("shop@example.jp")),
              cp932::encode(QStringLiteral(
                  "function MailInit()\r\n{\r\n  document.chkfm.action=\"mailto:shop@example.jp"
                  "?Subject=車検/整備予約依頼\";\r\n}\r\n")));
    // An empty address still gives a whole function, with the subject directly after "mailto:".
    EXPECT_EQ(mail::WebPackage_MailSend(QString()),
              cp932::encode(QStringLiteral("function MailInit()\r\n{\r\n  document.chkfm.action=\"mailto:"
                                           "?Subject=車検/整備予約依頼\";\r\n}\r\n")));
    EXPECT_EQ(mail::WebPackage_Maker({{QStringLiteral("ルメスタ自動車"), QStringLiteral("1")},
                                      {QStringLiteral("サンプル工業"), QStringLiteral("2")}}),
              cp932::encode(QStringLiteral(
                  "maxh=2;\r\nmkdb=new Array();\r\nmkdb[0]=new Array(\"ルメスタ自動車\",\"1\");"
                  "\r\nmkdb[1]=new Array(\"サンプル工業\",\"2\");\r\n")));
    EXPECT_EQ(mail::WebPackage_Maker({}), QByteArray("maxh=0;\r\nmkdb=new Array();\r\n"));
    // With 1000 rows the count line says 1000 while the last index is 999, as the indexes start at
    // 0.
    QList<CarNameRow> many;
    for (int i = 0; i < 1000; ++i)
        many << CarNameRow{QStringLiteral("N"), QString::number(i)};
    const QByteArray big = mail::WebPackage_Maker(many);
    EXPECT_TRUE(big.startsWith("maxh=1000;\r\n"));
    EXPECT_TRUE(big.endsWith("mkdb[999]=new Array(\"N\",\"999\");\r\n"));
}

// Each value is read back as a browser would read it and compared with the original, so the test
// leaves open which escape the writer picks.
TEST(WebPackageScripts, NamesThatWouldBreakThePageStayStrings)
{
    const QList<CarNameRow> rows{
        {QStringLiteral("A\"B"), QStringLiteral("1")},
        {QStringLiteral("</script><script>alert(1)</script>"), QStringLiteral("2\\")},
        {QStringLiteral("改\r\n行"), QStringLiteral("3")},
        {QStringLiteral("雪❄"), QStringLiteral("4")}};
    const QStringList lines = cp932::decode(mail::WebPackage_Maker(rows)).split(QStringLiteral("\r\n"));
    // The count and array lines, four rows and the empty piece after the last line end make 7. A
    // raw line break in the third name would make one more.
    ASSERT_EQ(lines.size(), 2 + rows.size() + 1);
    for (int i = 0; i < rows.size(); ++i) {
        const QString& line = lines[2 + i];
        const QString head = QStringLiteral("mkdb[%1]=new Array(\"").arg(i);
        ASSERT_TRUE(line.startsWith(head)) << line.toStdString();
        // `at` is just past the opening quote of the name. jsString moves it past the closing one,
        // so the next two characters must be the comma and the quote that opens the code.
        qsizetype at = head.size();
        const std::optional<QString> name = jsString(line, at);
        ASSERT_TRUE(name.has_value()) << line.toStdString();
        EXPECT_EQ(*name, rows[i].name);
        ASSERT_EQ(line.mid(at, 2), QStringLiteral(",\"")) << line.toStdString();
        at += 2;
        EXPECT_EQ(jsString(line, at).value_or(QStringLiteral("<bad>")), rows[i].code);
        EXPECT_EQ(line.mid(at), QStringLiteral(");"));
    }
    // The action is on the third line, after the function's head and its brace.
    const QString send = cp932::decode(mail::WebPackage_MailSend(QStringLiteral("a\"b@example.jp")))
                             .split(QStringLiteral("\r\n"))[2];
    qsizetype at = send.indexOf(QLatin1Char('"')) + 1;
    EXPECT_EQ(jsString(send, at).value_or(QString()),
              QStringLiteral("mailto:a\"b@example.jp?Subject=車検/整備予約依頼"));
    EXPECT_EQ(send.mid(at), QStringLiteral(";"));
}

// The Form folder holds one file of each sort the package treats differently: a page, a text, an
// executable, a subfolder and an archive from an earlier run.
class WebPackageTest : public MailTest
{
protected:
    void SetUp() override
    {
        MailTest::SetUp();
        form = dataDir + QStringLiteral("/Form");
        QDir().mkpath(form + QStringLiteral("/sub"));
        writeFile(form + QStringLiteral("/index.html"), "<html></html>");
        writeFile(form + QStringLiteral("/readme.txt"), "read me");
        writeFile(form + QStringLiteral("/mailform.exe"), "old executable");
        writeFile(form + QStringLiteral("/sub/inner.html"), "inner");
        writeFile(form + QStringLiteral("/mailform.zip"), "old archive");
        mailIni({QStringLiteral("予約EM使用=1"), QStringLiteral("DMEM使用=1"),
                 QStringLiteral("EMｱﾄﾞﾚｽ=shop@example.jp")});
    }
    QString zip() const { return form + QStringLiteral("/mailform.zip"); }
    // The Form folder's files and their bytes.
    QMap<QString, QByteArray> formFiles() const
    {
        QMap<QString, QByteArray> files;
        // Lists the folder's own files only; the content of "sub" is not compared.
        for (const QString& name : QDir(form).entryList(QDir::Files))
            files[name] = readFile(form + u'/' + name);
        return files;
    }
    // Goes through the real screen: mode 0 is direct mail, 1 the reservation mode, and `ticked`
    // sets the check box before the register button is clicked.
    void registerIn(int mode, bool ticked)
    {
        auto* f = open<mail::MailIniForm>(QStringLiteral("MailIniForm"), mode);
        ASSERT_TRUE(f);
        f->LvCheck1->setValue(ticked ? QStringLiteral("1") : QStringLiteral("0"));
        f->SSCommand1[0]->click();
        settle();
    }
    QString form;
};

TEST_F(WebPackageTest, ReservationRegistrationPacksTheFormWithoutTextsExecutablesAndFolders)
{
    registerIn(1, true);
    EXPECT_TRUE(prompter.asked.isEmpty()) << prompter.asked.value(0).text.toStdString();
    EXPECT_EQ(readFile(form + QStringLiteral("/mailsend.js")),
              mail::WebPackage_MailSend(QStringLiteral("shop@example.jp")));
    EXPECT_EQ(readFile(form + QStringLiteral("/maker.js")),
              mail::WebPackage_Maker({{QStringLiteral("ルメスタ自動車"), QStringLiteral("1")},
                                      {QStringLiteral("サンプル工業"), QStringLiteral("2")},
                                      {QStringLiteral("テスト重機"), QStringLiteral("3")}}));
    QStringList entries = zipEntries(zip());
    // Sorted first, so that the order in which the files were packed does not matter. The old
    // mailform.zip must not be among them either.
    entries.sort();
    EXPECT_EQ(entries, (QStringList{QStringLiteral("index.html"), QStringLiteral("mailsend.js"),
                                    QStringLiteral("maker.js")}));
    EXPECT_FALSE(QFile::exists(dataDir + QStringLiteral("/mailform.lzh")));
}

TEST_F(WebPackageTest, DirectMailModeOrAnUntickedBoxChangesNothing)
{
    // Each of the two conditions is tried alone: the box ticked in the wrong mode, then the right
    // mode with the box unticked.
    const auto before = formFiles();
    registerIn(0, true);
    EXPECT_EQ(formFiles(), before);
    registerIn(1, false);
    EXPECT_EQ(formFiles(), before);
}

TEST_F(WebPackageTest, AFailedPackageKeepsTheOldArchiveAndSaysSoOnce)
{
    // The failure is forced by a read-only folder, which proves nothing where permissions are not
    // obeyed, so the test stops there.
    PermissionsObeyed obeyed;
    ASSERT_TRUE(obeyed.ok()) << obeyed.why().toStdString();
    setReadOnly(form, true);
    registerIn(1, true);
    // Made writable again before the checks, so that a failed one cannot leave a read-only folder
    // behind.
    setReadOnly(form, false);
    EXPECT_EQ(readFile(zip()), "old archive");
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_TRUE(prompter.last().text.startsWith(QStringLiteral("Web予約フォームを作成できませんでした｡")));
    EXPECT_EQ(key(QStringLiteral("予約EM使用")), QStringLiteral("1")) << "the settings are stored before";
    // The screen closes even though the package failed.
    EXPECT_FALSE(screen<mail::MailIniForm>());
}

} // namespace
} // namespace lm::test
