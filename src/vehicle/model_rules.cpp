/*
 * Leads from a model code to its regulation, from there to the permitted fuels, and separately to
 * a proposed chassis number. Katashiki_Analyze matches the model prefix against the marks in the
 * relation and yields engine-kind codes; the fuel functions turn such a code into a row with
 * RegIndex_FromEngineKind and read that row's fuel flags. The relation is passed in by the caller
 * and only read here. A FuelCheck that is not allowed but has no message means nothing was
 * checked.
 */
#include "vehicle/model_rules.h"

#include "platform/vb/vb.h"

#include <optional>

namespace lm
{

namespace
{

constexpr int UndeterminedFuel = 9;

// Pads with zeros on the left, so 7 becomes "00007".
QString fiveDigits(int code)
{
    return QStringLiteral("%1").arg(code, 5, 10, QLatin1Char('0'));
}

// Engine-kind code of a matching row (1..12); nullopt when the row has none for this vehicle kind.
std::optional<int> engineKindOfRow(int row, bool light)
{
    switch (row) {
    case 1:
        return 0;
    case 2:
        return 1;
    case 3:
        return 2;
    case 4:
        // Rows 4 and 5 exclude each other: row 4 yields 5 only for a vehicle that is not light,
        // row 5 yields 6 only for a light one. A prefix listed in both therefore gives a single
        // code.
        return light ? std::nullopt : std::optional<int>(5);
    case 5:
        return light ? std::optional<int>(6) : std::nullopt;
    case 6:
        return 7;
    case 7:
        return 3;
    case 8:
        return 4;
    case 9:
        return 10;
    case 10:
        return 11;
    case 11:
        return 8;
    case 12:
        return 12;
    default:
        return std::nullopt;
    }
}

bool rowMatches(const QString& marks, const QString& prefix)
{
    // The added colon gives the first symbol a delimiter on both sides too, so a search for ":BA:"
    // cannot hit the tail of "DBA:".
    const QString list = u':' + marks;
    const auto has = [&list](const QString& pattern) { return list.contains(pattern); };
    if (has(u':' + prefix + u':'))
        return true;
    if (!list.contains(u'*') || prefix.size() != 3)
        return false;
    const QChar p1 = prefix[0], p2 = prefix[1], p3 = prefix[2];
    const QString c = QStringLiteral(":"), star = QStringLiteral("*");
    // Stars are compared literally here: for prefix DBA the list must hold one of **A, *B*, D**,
    // DB* or *BA between colons.
    return has(c + star + star + p3 + c) || has(c + star + p2 + star + c) || has(c + p1 + star + star + c) ||
           has(c + p1 + p2 + star + c) || has(c + star + p2 + p3 + c);
}

int codeValue(const QString& text)
{
    // Text that gives no number becomes 0, which is itself a real code with a row, so callers test
    // for empty text first where that matters.
    return vb::ValInt(text).value_or(0);
}

bool isFuelColumn(int column)
{
    return column >= 0 && column < FuelColumnCount;
}

bool allows(const ExhaustRelation& relation, int row, int column)
{
    // The column is tested before the cast, since a negative one would turn into a huge index. The
    // row is not tested: callers must reject -1 from RegIndex_FromEngineKind beforehand.
    return isFuelColumn(column) && relation.fuel[static_cast<size_t>(row)][static_cast<size_t>(column)] == 1;
}

QString notAllowedForKindsMessage()
{
    return QStringList{QStringLiteral("指定された燃料種類は現在の排気ガス規制(エンジン種類)では"),
                       QStringLiteral("使用不可に設定されています｡"),
                       QStringLiteral("先に排気ガス規制を設定すれば自動的に燃料が設定されます。"),
                       QStringLiteral("現在の排気ガス規制でこの燃料を有効にするには[オプション]の"),
                       QStringLiteral("[各種関連付け設定]を開いて、[排気ガス合否基準]ページで"),
                       QStringLiteral("設定を変更して下さい｡")}
        .join(QStringLiteral("\r\n"));
}

QString unknownEngineKindMessage()
{
    return QStringLiteral("排気ｶﾞｽ規制(ｴﾝｼﾞﾝ種類)が不明なため燃料種類を指定できません｡\r\n"
                          "車両型式(識別記号)またはｴﾝｼﾞﾝ種類(排ｶﾞｽ規制)を先に指定して下さい｡");
}

QString notApplicableMessage(const QString& fuelName)
{
    const QString namePart = fuelName.isEmpty() ? QString() : u'(' + fuelName + u')';
    return QStringLiteral("この車両の型式(識別記号)および燃料種類") + namePart +
           QStringLiteral("では\r\n指定した排気ｶﾞｽ規制(エンジン種類)を適用できません｡\r\n"
                          "[オプション]⇒[各種関連付け]⇒[排気ガス合否基準]で\r\n設定変更できます｡");
}

} // namespace

int EngineKind_OfRow(int row)
{
    // Passing "light" only for row 5 satisfies the condition of both rows 4 and 5.
    return engineKindOfRow(row, row == 5).value_or(-1);
}

QStringList Katashiki_Analyze(const QString& shubetsuText, const QString& modelCode, bool descending,
                              const ExhaustRelation& relation)
{
    QStringList kinds;
    // Folding to half-width capitals lets full-width or lower-case input match the marks.
    const QString model = vb::StrConv(vb::StrConv(vb::Trim(modelCode), vb::vbNarrow), vb::vbUpperCase);
    const qsizetype dash = model.indexOf(u'-');
    if (dash >= 0) {
        const QString prefix = model.left(dash);
        const bool light = shubetsuText == u"軽";
        for (int i = 0; i < ExhaustRowCount; ++i) {
            // Rows count from 1 while marks counts from 0. Descending starts at row 12, which
            // changes the code that leads the list when several rows match.
            const int row = descending ? ExhaustRowCount - i : i + 1;
            if (!rowMatches(relation.marks[static_cast<size_t>(row - 1)], prefix))
                continue;
            if (const std::optional<int> code = engineKindOfRow(row, light))
                kinds << fiveDigits(*code);
        }
    }
    // Also reached when the only matching row is 4 or 5 and does not apply to this vehicle kind.
    // Code 9 has no row in RegIndex_FromEngineKind, so later fuel lookups see it as undetermined.
    if (kinds.isEmpty())
        kinds << fiveDigits(9);
    return kinds;
}

int RegIndex_FromEngineKind(const QString& engineKind)
{
    const int code = codeValue(engineKind);
    switch (code) {
    case 0:
        return 0;
    case 1:
        return 1;
    case 2:
        return 2;
    case 3:
        return 6;
    case 4:
        return 7;
    case 5:
        return 3;
    case 6:
        return 4;
    case 7:
        return 5;
    case 8:
        return 10;
    default:
        return code >= 10 && code <= 15 ? code - 3 - 1 : -1;
    }
}

QString Fuel_FromEngineKind(QString& engineKind, const ExhaustRelation& relation)
{
    // Written through the reference, so the caller's own text changes as well.
    if (engineKind.isEmpty())
        engineKind = QStringLiteral("9");
    const int row = RegIndex_FromEngineKind(engineKind);
    if (row < 0)
        return fiveDigits(UndeterminedFuel);
    // The lowest allowed column wins: a row allowing columns 1 and 4 gives "00001".
    for (int column = 0; column < FuelColumnCount; ++column) {
        if (allows(relation, row, column))
            return fiveDigits(column);
    }
    return fiveDigits(0);
}

QString fuelMessageTitle()
{
    return QStringLiteral("燃料種類ｴﾗｰ！");
}

FuelCheck Fuel_CheckAllowed(const QStringList& engineKinds, const QString& fuelCode,
                            const ExhaustRelation& relation)
{
    if (engineKinds.isEmpty() || engineKinds.front().isEmpty() || fuelCode.isEmpty())
        return {};
    const int fuel = codeValue(fuelCode);
    if (fuel == UndeterminedFuel || fuel == 6)
        return {};
    // Codes 0 to 5 are columns themselves; 7 and 10 to 16 share the flag of column 0, and 8 that
    // of column 1. A code beyond these fits no column and is refused.
    int column = fuel;
    if (fuel == 7 || (fuel >= 10 && fuel <= 16))
        column = 0;
    else if (fuel == 8)
        column = 1;
    for (const QString& kind : engineKinds) {
        const int row = RegIndex_FromEngineKind(kind);
        // Ends the search instead of skipping the entry: the list "00009", "00000" is refused
        // without looking at the second kind.
        if (row < 0)
            break;
        if (allows(relation, row, column))
            return {true, {}};
    }
    return {false, notAllowedForKindsMessage()};
}

FuelCheck Fuel_SetForEngine(const QString& engineKind, const QString& fuelCode, const QString& fuelName,
                            const ExhaustRelation& relation)
{
    if (engineKind.isEmpty() || fuelCode.isEmpty())
        return {};
    const int fuel = codeValue(fuelCode);
    const int column = fuel == 7 ? 0 : (fuel == 8 ? 1 : fuel);
    const int row = RegIndex_FromEngineKind(engineKind);
    // Tested before the undetermined fuel, so fuel 9 with an engine kind that has no row still
    // brings up the message.
    if (row < 0)
        return {false, unknownEngineKindMessage()};
    if (fuel == UndeterminedFuel)
        return {};
    if (allows(relation, row, column))
        return {true, {}};
    return {false, notApplicableMessage(fuelName)};
}

QString ChassisNo_OverProposal(const QString& proposal, const QString& text)
{
    QString model = proposal;
    if (model.endsWith(u'-'))
        model.chop(1);
    // Every text starts with an empty string, so without this test a proposal of just "-" would
    // strip the dash from whatever was typed.
    if (model.isEmpty() || !text.startsWith(proposal))
        return text;
    const QString typed = text.mid(proposal.size());
    // Only the comparison uses half-width; the returned text keeps the width it was typed in.
    return vb::StrConv(typed, vb::vbNarrow).startsWith(model) ? typed : text;
}

QString ChassisNo_Propose(const ChassisInput& in)
{
    if (in.autoProposalOff)
        return {};
    const QString chassis = vb::Trim(in.chassis);
    const QString model = vb::Trim(in.model);
    if (model.isEmpty())
        return {};
    const qsizetype chassisDash = chassis.indexOf(u'-');
    if (!chassis.isEmpty() && chassisDash < 0)
        return chassis;
    // For model "DBA-ZRE142G" a chassis "ZRE142-123" is kept, because "ZRE142" occurs in the
    // model. A chassis that starts with the dash is kept too, as an empty part is contained in any
    // text.
    if (chassisDash >= 0 && model.contains(chassis.left(chassisDash)))
        return chassis;

    qsizetype modelDash = model.indexOf(u'-');
    if (modelDash < 0)
        modelDash = model.indexOf(u'－');
    QString m = vb::Trim(modelDash < 0 ? model : model.mid(modelDash + 1));
    // The serial survives a change of model: "ABC-123" with model "DBA-ZRE142G" becomes
    // "ZRE142G-123" when no letter is dropped.
    const QString serial = vb::Trim(chassisDash < 0 ? chassis : chassis.mid(chassisDash + 1));
    const QString carName = vb::Trim(in.carName);
    // The test runs in reverse, looking for the car name inside the list, so an empty name must be
    // ruled out first.
    const bool toyota = !carName.isEmpty() && QStringLiteral("ﾄﾖﾀトヨタ").contains(carName);
    if (toyota && !m.isEmpty() && QStringLiteral("ＧGＨHＮNＶVＷW").contains(m.back()))
        m.chop(1);
    QString proposal = vb::StrConv(m + u'-' + serial, vb::vbNarrow);
    // Removed after narrowing, so a full-width カイ has already become ｶｲ and is caught as well.
    proposal.remove(QStringLiteral("改")).remove(QStringLiteral("ｶｲ"));
    return proposal;
}

} // namespace lm
