// The character check of the request before an electronic certificate is stored: the Shift-JIS ranges
// the certificate service accepts, the question, the refused text on the clipboard in line order, the
// check page opened only when it is a web address, and the issue flow stopping at a refusal.

#include "certificate/electronic/char_check.h"
#include "certificate/request_fixture.h"

namespace lm::test
{
namespace
{

using namespace certificate;

// Both hooks only record what they are given, so a test can check the text, the order and the
// absence of a copy or an opened page without touching the desktop.
class RequestCharCheckTest : public RequestTest
{
protected:
    void SetUp() override
    {
        RequestTest::SetUp();
        checkHooks.setClipboard = [this](const QString& text) { clipboard << text; };
        checkHooks.openUrl = [this](const QString& url) { opened << url; };
    }
    // True lets the issue go on. False stops it, whichever answer the user gave to the question.
    bool check() { return EHoteki_CharCheck(snap, checkHooks); }

    CharCheckHooks checkHooks;
    QStringList clipboard, opened;
};

TEST_F(RequestCharCheckTest, TheServicesRangesDecide)
{
    // Samples from the accepted ranges, among them both ends of the kanji: 亜 is the first kanji of
    // JIS X 0208 and 熙 the last.
    for (const char32_t c : {U' ', U'A', U'~', U'?', U'\u3000', U'あ', U'Ω', U'─', U'亜', U'熙', U'鰐'})
        EXPECT_TRUE(RequestChar_Accepted(c)) << uint32_t(c);
    // Being encodable in CP932 is not enough: ①, ⅰ and 纊 are vendor extensions and half-width ｱ
    // has a code too, yet they are refused. The comma is refused because it separates the fields
    // of the request line.
    for (const char32_t c : {U'\t', U'\x7f', U',', U'ｱ', U'①', U'ⅰ', U'纊', U'é', U'😀', char32_t(0xE000)})
        EXPECT_FALSE(RequestChar_Accepted(c)) << uint32_t(c);
}

TEST_F(RequestCharCheckTest, AnAcceptedLineAsksNothing)
{
    snap.f.Ins[0].Insurer = QStringLiteral("東西　損保"); // a full-width blank
    snap.f.imText1[3].Text = QStringLiteral("ﾐﾅﾄｸ 1-2");  // half-width kana become full width first
    EXPECT_TRUE(check());
    EXPECT_TRUE(prompter.asked.isEmpty());
    EXPECT_TRUE(clipboard.isEmpty());
}

TEST_F(RequestCharCheckTest, OnYesTheRefusedTextGoesToTheClipboardInLineOrder)
{
    snap.f.SSPanel4[0].PersonId = QStringLiteral("ｹﾝｻ1");  // field 11: a login ID keeps its half-width kana
    snap.f.imText1[2].Text = QStringLiteral("山田①商会①"); // field 25
    snap.f.Ins[0].CertNo = QStringLiteral("A,1");          // field 40
    snap.f.Ins[0].Insurer = QStringLiteral("東西\t損保");  // field 41 (paper: the insurer is written)
    prompter.answer(AnsYes);
    // Yes opens the help page but still refuses, as the text on the screen has not changed.
    EXPECT_FALSE(check());

    ASSERT_EQ(prompter.asked.size(), 2);
    EXPECT_EQ(prompter.asked[0].title, QStringLiteral("文字コード範囲外エラー"));
    EXPECT_EQ(prompter.asked[0].text, QStringLiteral("保適証サービスが対応していない文字を含んでいます。\r\n"
                                                     "別の文字に置き換えるか、全角カナで入力して下さい。\r\n"
                                                     "どの文字が使えないか確認するサイトを開きますか？"));
    EXPECT_EQ(prompter.asked[1].title, QStringLiteral("文字チェック用サイト起動"));
    EXPECT_EQ(prompter.asked[1].text, QStringLiteral("文字データをクリップボードにコピーしました。\r\n"
                                                     "文字チェック用のサイトに貼り付けて下さい。"));
    // Traced by field: 11 gives ｹﾝｻ without its accepted 1, 25 gives ①①, 40 gives the comma and 41
    // the tab. Repeated characters are kept, not merged.
    EXPECT_EQ(clipboard, QStringList{QStringLiteral("ｹﾝｻ①①,\t")});
    EXPECT_EQ(opened, QStringList{QStringLiteral("https://check.example.jp/moji/")});
}

TEST_F(RequestCharCheckTest, OnNoNothingIsCopiedOrOpened)
{
    snap.f.imText1[2].Text = QStringLiteral("①");
    prompter.answer(AnsNo);
    EXPECT_FALSE(check());
    // The second box announces the copy, so it must not appear when nothing was copied.
    EXPECT_EQ(prompter.asked.size(), 1);
    EXPECT_TRUE(clipboard.isEmpty());
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(RequestCharCheckTest, OnlyAWebAddressIsOpened)
{
    // The scheme is compared without regard to case, and blanks around the address are tolerated.
    for (const char* url : {"https://a.example.jp/x?y=1", "HTTP://A.EXAMPLE.JP/", " http://a.jp "})
        EXPECT_TRUE(CheckUrl_IsWeb(QString::fromUtf8(url))) << url;
    for (const char* url : {"", "file:///etc/passwd", "ftp://a.jp/", "javascript:alert(1)", "http://",
                            "C:\\check.html", "/usr/bin/xterm", "mailto:a@b.jp"})
        EXPECT_FALSE(CheckUrl_IsWeb(QString::fromUtf8(url))) << url;

    snap.f.imText1[2].Text = QStringLiteral("①");
    settings::eHotekiIni().CheckUrl = QStringLiteral("file:///etc/passwd");
    prompter.answer(AnsYes);
    EXPECT_FALSE(check());
    // The copy does not depend on the address: the refused text is on the clipboard even when no
    // page can be opened.
    EXPECT_EQ(clipboard, QStringList{QStringLiteral("①")});
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(RequestCharCheckTest, TheIssueFlowStopsBeforeTheStore)
{
    snap.f.imText1[2].Text = QStringLiteral("①");
    // Taken before the loop, so one comparison at the end covers both presses.
    const QByteArray before = databases();
    for (const int button : {0, 2}) {
        prompter.asked.clear();
        prompter.answer(AnsNo);
        const ScreenOutcome<HotekiControl> outcome = IssueFlow_Click(snap, button, hooks);
        ASSERT_FALSE(prompter.asked.isEmpty()) << button;
        EXPECT_EQ(prompter.asked[0].title, QStringLiteral("文字コード範囲外エラー")) << button;
        EXPECT_EQ(outcome.end, ScreenEnd::Stay) << button;
    }
    EXPECT_EQ(databases(), before);
    EXPECT_FALSE(QFileInfo::exists(waiting()));
    EXPECT_TRUE(pdfs().isEmpty());
}

} // namespace
} // namespace lm::test
