// The table of save cases of the photo program's files (tests/support/save_cases.h). Linkage.ini carries one
// command at a time: written again it holds that command; refused, the earlier command goes and the clerk is
// told. The vehicle's data file is shared with the photo program, which keeps its own keys there (the shot's
// time, a memo): a full write (a new visit) makes the file whole; a partial one (the record book's
// inspectors) writes its own keys alone over what the photo program wrote meanwhile; refused, it leaves none
// of its earlier values standing for the refused ones and drops nothing of the photo program's.
#include "app_fixture.h"

#include "lmstool/link_programs.h"
#include "platform/ini/ini_file.h"
#include "settings/sysinit_settings.h"
#include "support/save_cases.h"

namespace lm::test::photo_save_cases_test
{
namespace
{

using namespace Qt::StringLiterals;

const QString kCar = u"品川　　 500 さ 1234"_s;

class PhotoSaveCasesTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        lm::linkProgState().reset();
        lm::linkProgState().PollSeconds = 0.01;
        lm::linkProgState().PhotoWindowWaitSeconds = 0.05;
        // The photo program installed, its camera window open.
        QDir().mkpath(path(u"photo/INI"_s));
        writeFile(path(u"photo/LM-Photo"_s), "");
        settings::sysIni().PhotoExePath = path(u"photo/LM-Photo"_s);
        const QString ini = path(u"photo/INI/LM-Photo.ini"_s);
        ini::WritePrivateProfileString(u"ファイル保存場所"_s, u"写真"_s, path(u"pictures"_s), ini);
        ini::WritePrivateProfileString(u"ファイル保存場所"_s, u"車両データ"_s, path(u"cars"_s), ini);
        ini::WritePrivateProfileString(u"ファイル保存場所"_s, u"LM連携ファイル"_s, path(u"link"_s), ini);
        QDir().mkpath(path(u"cars"_s));
        QDir().mkpath(path(u"link"_s));
        ports.windows.exists = [](const QString& caption) { return caption == lm::kPhotoCameraCaption; };
    }
    void TearDown() override
    {
        lm::linkProgState().reset();
        AppTest::TearDown();
    }
    lm::CompanionPorts ports;
    QString linkage() const { return path(u"link/Linkage.ini"_s); }
    QString carFile() const { return path(u"cars/品川＿＿ 500 さ 1234.ini"_s); }
    IniRow carKeys() const { return IniRow::of(carFile()); }
    RowValues other;

    static lm::PhotoVehicle full(const QString& name)
    {
        return {u"プリウス"_s, name, u"東京都"_s, u"2020/4"_s, u"普通"_s, u"ZVW50"_s, u"12000"_s, u"佐藤"_s};
    }
    static lm::PhotoVehicle inspectors(const QString& names)
    {
        lm::PhotoVehicle v;
        v.検査員 = names;
        return v;
    }
    QStringList told(const QString& text)
    {
        for (const MessageRequest& m : prompter.asked)
            if (m.text.contains(text))
                return {};
        return {u"not told: "_s + text};
    }

    // ---- Linkage.ini ----
    void openLinkage()
    {
        ASSERT_TRUE(ini::WriteProfileKeys(
            {{u"連携"_s, u"cmd"_s, u"2"_s}, {u"車両データ"_s, u"登録番号"_s, u"品川＿＿ 500 さ 1111"_s}},
            linkage()));
        prompter.asked.clear();
    }
    QStringList linkageHolds(const QString& cmd, const QString& reg)
    {
        QStringList out;
        const QString c = ini::GetPrivateProfileString(u"連携"_s, u"cmd"_s, u"-"_s, linkage());
        const QString r = ini::GetPrivateProfileString(u"車両データ"_s, u"登録番号"_s, u"-"_s, linkage());
        if (c != cmd || r != reg)
            out << u"Linkage.ini holds cmd="_s + c + u" 登録番号="_s + r;
        return out;
    }

    // ---- the vehicle's data file ----
    void openCar()
    {
        lm::LinkProg_Photo(ports, 4, kCar, full(u"見本　花子"_s), true);
        ASSERT_TRUE(QFile::exists(carFile()));
        prompter.asked.clear();
    }
    // The photo program's own keys, written by it after the file was made, and every key changed.
    void photoProgramWrites()
    {
        ASSERT_TRUE(ini::WriteProfileKeys({{u"汎用データ"_s, u"撮影日時"_s, u"2024/06/03 10:00"_s},
                                           {u"汎用データ"_s, u"メモ"_s, u"左前に傷"_s}},
                                          carFile()));
        keys = carKeys();
        other = keys.changeEverything();
    }
    IniRow keys; // the vehicle file's keys once the photo program wrote its own
    QStringList partialLost(const QString& inspector)
    {
        // The registration number names the file: every write gives it.
        QStringList out = keys.lost(other, {u"検査員"_s, u"登録番号"_s});
        const QString now =
            ini::GetPrivateProfileString(u"汎用データ"_s, u"検査員"_s, u"(absent)"_s, carFile());
        if (now != inspector)
            out << u"検査員="_s + now + u", not "_s + inspector;
        return out;
    }

    QVector<SaveCase> cases()
    {
        return {
            {.save = "writeLinkage",
             .screen = "photo program: the command file cleared over an earlier command",
             .open = [this] { openLinkage(); },
             .meanwhile = [] {},
             .run =
                 [this](bool) {
                     lm::LinkProg_Photo(ports, 1, QString());
                     return DbOk;
                 },
             .check = [this](bool) { return linkageHolds(u"1"_s, QString()); },
             .writes = "the command file, whole"},
            {.save = "writeLinkage",
             .screen = "photo program: a preview refused (a plate CP932 lacks)",
             .open = [this] { openLinkage(); },
             .meanwhile = [] {},
             .run =
                 [this](bool) {
                     lm::LinkProg_Photo(ports, 2, u"品川　　 500 𠮷 1234"_s);
                     return DbOk;
                 },
             .check =
                 [this](bool) {
                     QStringList out;
                     if (QFile::exists(linkage()))
                         out << u"the earlier command stands for the refused one"_s;
                     out << told(u"以前のﾌｧｲﾙ[Linkage.ini]は削除しました｡"_s);
                     return out;
                 },
             .writes = "nothing: the earlier command goes"},
            {.save = "photoVehicleData",
             .screen = "intake: a new visit's vehicle data over the vehicle's earlier file",
             .open = [this] { openCar(); },
             .meanwhile = [this] { photoProgramWrites(); },
             .run =
                 [this](bool) {
                     lm::LinkProg_Photo(ports, 4, kCar, full(u"山田　太郎"_s), true);
                     return DbOk;
                 },
             .check =
                 [this](bool) {
                     QStringList out;
                     const auto key = [&](const QString& section, const QString& k) {
                         return ini::GetPrivateProfileString(section, k, u"(absent)"_s, carFile());
                     };
                     if (key(u"車両データ"_s, u"名前"_s) != u"山田　太郎"_s ||
                         key(u"汎用データ"_s, u"メモ"_s) != QString() ||
                         key(u"車両データ"_s, u"車種"_s) != u"プリウス"_s)
                         out << u"the file is not the new visit's, whole"_s;
                     return out;
                 },
             .writes = "the vehicle's data, whole (a new visit's)"},
            {.save = "photoVehicleData",
             .screen = "record book: the inspectors over what the photo program wrote",
             .open = [this] { openCar(); },
             .meanwhile = [this] { photoProgramWrites(); },
             .run =
                 [this](bool) {
                     lm::LinkProg_Photo(ports, 4, kCar, inspectors(u"鈴木"_s), false);
                     return DbOk;
                 },
             .check = [this](bool) { return partialLost(u"鈴木"_s); },
             .writes = "the inspectors' key alone"},
            {.save = "photoVehicleData",
             .screen = "record book: inspectors refused (a name CP932 lacks)",
             .open = [this] { openCar(); },
             .meanwhile = [this] { photoProgramWrites(); },
             .run =
                 [this](bool) {
                     lm::LinkProg_Photo(ports, 4, kCar, inspectors(u"𠮷田"_s), false);
                     return DbOk;
                 },
             .check =
                 [this](bool) {
                     QStringList out = partialLost(QString());
                     out << told(u"写真プログラムへは渡していません｡"_s);
                     return out;
                 },
             .writes = "nothing but the inspectors' key emptied: the earlier inspectors never stand for "
                       "the refused ones"},
        };
    }
};

TEST_F(PhotoSaveCasesTest, EverySaveKeepsWhatAnotherWriterChangedAndWritesOnlyTheBoxTouched)
{
    SaveCases_Run(cases());
}

} // namespace
} // namespace lm::test::photo_save_cases_test
