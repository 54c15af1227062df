/*
 * Carries out the commands of the address master over the state and boxes that the caller owns,
 * and turns each result into flags and a focus request. A command first waits on the code set's
 * 都道府県 master, then checks the boxes, then calls the lookups and writers of address_codes, which
 * refill the same boxes in place. Messages are given along the way, so an outcome without flags or
 * focus simply leaves the screen as it is.
 */
#include "masters/address_flow.h"

#include "base/messages.h"
#include "base/text_helpers.h"
#include "platform/dao/dao.h"
#include "store/db_wait.h"
#include "store/master_paths.h"

namespace lm::masters
{

// A number outside 0-7 sets no focus at all, which is how a successful lookup passes -1 to leave
// the focus alone.
ScreenOutcome<AdrControl> AdrBox_Focus(int box)
{
    ScreenOutcome<AdrControl> o;
    if (box >= 0 && box < 7)
        o.request.focus = Control<AdrControl>{AdrControl::imText1, box};
    else if (box == 7)
        o.request.focus = Control<AdrControl>{AdrControl::CSComboBox2, 0};
    return o;
}

namespace
{

AdrOutcome checkFailed(const AdrCheck& check, const QString& title)
{
    AdrCheck_Tell(check, title);
    return {.outcome = AdrBox_Focus(check.focus)};
}

AdrOutcome deleteTown(AdrState& state, AdrBoxes& b, QString& jurisdiction, int cityCodeDigits,
                      const std::function<void(const AdrBoxes&)>& showBoxes)
{
    // The town code goes before the names: once box 2 holds 4 digits, box 6 is not consulted, even
    // when the lookup by code fails. The digit checks run on copies, so they cannot alter the
    // boxes.
    bool found = false;
    QString town = b[2];
    if (Digits_Check(town, 4)) {
        QString sub = b[3];
        // A blank 小字 part is accepted, but a partly filled one such as "12" stops here before any
        // lookup, and the deletion is refused.
        found = (sub.trimmed().isEmpty() || Digits_Check(sub, 3)) && Address_FromCode(state, b, jurisdiction);
    } else if (!b[6].trimmed().isEmpty()) {
        found = Code_FromAddress(state, b, jurisdiction, cityCodeDigits);
    }
    if (!found) {
        Msg_Exclamation(QStringLiteral("削除するデータを特定する事が出来ません！\r\n[都道府県][市区郡]["
                                       "町村]のコードまたは名称を入力して下さい！"),
                        QStringLiteral("マスター削除"));
        return {.outcome = AdrBox_Focus(2)};
    }
    showBoxes(b);
    if (!Address_Delete(state, b))
        return {};
    // Address_Delete is also true after No, so the towns are read again in that case too.
    return {.saved = true, .towns = true};
}

} // namespace

std::optional<ScreenOutcome<>> Address_ListJurisdictions(const QString& prefix, QStringList& out)
{
    try {
        // When the read throws, `out` keeps what it held before.
        out = Address_Jurisdictions(prefix);
        return std::nullopt;
    } catch (const dao::DaoError& e) {
        Msg_Exclamation(e.description(), QStringLiteral("住所マスター"));
        return ScreenOutcome<>::close();
    }
}

bool Address_OpenJurisdiction(AdrState& state, const QString& jurisdiction)
{
    const JurisOpen opened = Address_JurisdictionEnsure(state, jurisdiction);
    if (opened == JurisOpen::Ready || opened == JurisOpen::Created)
        return true;
    Msg_Exclamation(Address_JurisOpenMessage(opened, jurisdiction), QStringLiteral("住所マスター"));
    return false;
}

void AdrCheck_Tell(const AdrCheck& check, const QString& title)
{
    Msg_Exclamation(check.message, title);
}

AdrOutcome AddressFlow_Command(AdrState& state, int index, AdrBoxes& b, QString& jurisdiction,
                               int cityCodeDigits, const std::function<void(const AdrBoxes&)>& showBoxes)
{
    if (Db_WaitUnlocked(Master_Path(QStringLiteral("住所"), state.prefix + QStringLiteral("都道府県"))) == 0)
        return {};
    switch (index) {
    case 0:
        if (const std::optional<AdrCheck> c = Address_CheckRegister(b, state.viewDigits, jurisdiction))
            return checkFailed(*c, QStringLiteral("マスター登録"));
        // The lookup after a successful write refills the boxes from the stored rows, so that they
        // and state.shown match the database. A refused registration skips it and keeps the typed
        // text.
        if (!Address_Register(state, b) || !Address_FromCode(state, b, jurisdiction))
            return {};
        showBoxes(b);
        return {.saved = true, .sync = true, .nextRow = state.entryMode != 0};
    case 1:
        return deleteTown(state, b, jurisdiction, cityCodeDigits, showBoxes);
    case 2: {
        if (const std::optional<AdrCheck> c = Address_CheckFromCode(b, state.viewDigits))
            return checkFailed(*c, QStringLiteral("コードから住所を検索"));
        const bool found = Address_FromCode(state, b, jurisdiction);
        showBoxes(b);
        // The boxes show the stored address.
        return {.saved = found,
                .sync = found && state.entryMode != 2,
                .nextRow = state.entryMode == 2,
                .outcome = AdrBox_Focus(found ? -1 : 4)};
    }
    case 3:
        if (b[4].trimmed().isEmpty())
            return checkFailed({QStringLiteral("都道府県名を入力して下さい！"), 4},
                               QStringLiteral("住所からコードを検索"));
        // A city name is needed only when a town name is given: a prefecture alone, or a
        // prefecture with a city, goes on to the lookup.
        if (!b[6].trimmed().isEmpty() && b[5].trimmed().isEmpty())
            return checkFailed({QStringLiteral("市区郡名を入力して下さい！"), 5},
                               QStringLiteral("住所からコードを検索"));
        if (!Code_FromAddress(state, b, jurisdiction, cityCodeDigits))
            return {};
        showBoxes(b);
        return {.saved = true, .sync = true};
    default:
        return {};
    }
}

} // namespace lm::masters
