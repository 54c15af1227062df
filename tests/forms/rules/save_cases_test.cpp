// The table of save cases of the e-JIBAI request (tests/support/save_cases.h): an exchange file this
// workstation makes whole for each send. Over a previous request left in its place, the file holds the keys
// of this request and nothing of the previous one; a request the file cannot hold (a character CP932
// lacks) is refused and leaves no file that stands for another request.
#include "forms/insurance/ejibai_param.h"
#include "platform/ini/ini_file.h"
#include "support/save_cases.h"
#include "support/test_env.h"

namespace lm::test::ejibai_save_cases_test
{
namespace
{

using namespace lm::forms;

class EJibaiSaveCasesTest : public TestEnv
{
protected:
    QString file() const { return path(QStringLiteral("e_jibaiprm.ini")); }
    static ParamKeys request(const QString& name)
    {
        return {{QStringLiteral("保険会社コード"), QStringLiteral("02")},
                {QStringLiteral("使用者氏名"), name},
                {QStringLiteral("備考"), QString()}};
    }
    // The previous request, of another vehicle, with a key this one has not.
    void previous()
    {
        ASSERT_TRUE(EJibaiParam_Write(
            file(), request(QStringLiteral("見本　花子")) +
                        ParamKeys{{QStringLiteral("旧車台番号"), QStringLiteral("OLD-1")}}));
    }
    QStringList heldBut(const ParamKeys& keys) const
    {
        QStringList out;
        const QStringList names = ini::ProfileKeyNames(QStringLiteral("BODY"), file());
        for (const QString& k : names)
            if (std::none_of(keys.begin(), keys.end(), [&](const auto& p) { return p.first == k; }))
                out << QStringLiteral("a key of the previous request stays: ") + k;
        for (const auto& [key, value] : keys)
            if (ini::GetPrivateProfileString(QStringLiteral("BODY"), key, IniRow::absent(), file()) != value)
                out << key + QStringLiteral(" not this request's");
        return out;
    }

    QVector<SaveCase> cases()
    {
        return {
            {.save = "EJibaiParam_Write",
             .screen = "insurance application: the e-JIBAI request of a vehicle",
             .open = [this] { previous(); },
             .meanwhile = [] {},
             .run =
                 [this](bool) {
                     return EJibaiParam_Write(file(), request(QStringLiteral("山田　太郎"))) ? DbOk
                                                                                             : DbNotFound;
                 },
             .check = [this](bool) { return heldBut(request(QStringLiteral("山田　太郎"))); },
             .writes = "the request file, whole"},
            {.save = "EJibaiParam_Write",
             .screen = "insurance application: a request the file cannot hold",
             .open = [this] { previous(); },
             .meanwhile = [] {},
             .run =
                 [this](bool) {
                     // Refused: answered DbOk when refused, the check says whether anything stands.
                     return EJibaiParam_Write(file(), request(QStringLiteral("𠮷田　太郎"))) ? DbNotFound
                                                                                             : DbOk;
                 },
             .check =
                 [this](bool) {
                     return QFile::exists(file())
                                ? QStringList{QStringLiteral("a file stands for the previous request")}
                                : QStringList();
                 },
             .writes = "nothing: the previous request's file goes"},
        };
    }
};

TEST_F(EJibaiSaveCasesTest, EverySaveKeepsWhatAnotherWriterChangedAndWritesOnlyTheBoxTouched)
{
    SaveCases_Run(cases());
}

} // namespace
} // namespace lm::test::ejibai_save_cases_test
