#include "lmstool/exhaust_choice.h"

#include "lmstool/code_list.h"
#include "platform/ini/ini_file.h"
#include "platform/vb/vb.h"
#include "settings/paths.h"
#include "settings/shikibetsu_settings.h"
#include "settings/sysinit_keys.h"
#include "vehicle/model_rules.h"

namespace lm
{

namespace
{

// Names of the fuel columns, used when the fuel code list is not at hand.
const char16_t* const FuelColumnNames[FuelColumnCount] = {u"ｶﾞｿﾘﾝ",  u"軽油", u"LPG",
                                                          u"その他", u"CNG",  u"ﾒﾀﾉｰﾙ"};

} // namespace

ExhaustRelation ExhaustRelation_Loaded()
{
    const settings::HaigasRelation& h = settings::shikibetsuIni().Haigas;
    ExhaustRelation r;
    for (int row = 0; row < ExhaustRowCount && row < settings::kHaigasCategories; ++row) {
        const QString marks = h.marks[size_t(row)];
        r.marks[size_t(row)] =
            marks.compare(QStringLiteral("(none)"), Qt::CaseInsensitive) == 0 ? QString() : marks;
        for (int fuel = 0; fuel < FuelColumnCount && fuel < settings::kFuelCount; ++fuel)
            r.fuel[size_t(row)][size_t(fuel)] = h.fuel[size_t(row)][size_t(fuel)];
    }
    return r;
}

QVector<RegulationRow> Regulation_Rows()
{
    QVector<RegulationRow> rows;
    for (int row = 1; row <= ExhaustRowCount; ++row) {
        RegulationRow r;
        r.row = row;
        r.engineKind = EngineKind_OfRow(row);
        r.name = CodeList_Name(QStringLiteral("エンジン"), r.engineKind)
                     .value_or(settings::sysinit::kHaigasStem + QString::number(row));
        rows.push_back(r);
    }
    return rows;
}

QVector<FuelOption> Regulation_Fuels(int row)
{
    QVector<FuelOption> fuels;
    if (row < 1 || row > ExhaustRowCount)
        return fuels;
    const auto& flags = settings::shikibetsuIni().Haigas.fuel[size_t(row - 1)];
    for (int column = 0; column < FuelColumnCount && column < settings::kFuelCount; ++column) {
        if (flags[size_t(column)] != 1)
            continue;
        fuels.push_back({column, CodeList_Name(QStringLiteral("燃料種類"), column)
                                     .value_or(QString::fromUtf16(FuelColumnNames[column]))});
    }
    return fuels;
}

QString Regulation_Symbol(const QString& modelCode)
{
    const QString code = vb::StrConv(vb::StrConv(vb::Trim(modelCode), vb::vbNarrow), vb::vbUpperCase);
    const qsizetype dash = code.indexOf(u'-');
    if (dash <= 0)
        return {};
    const QString symbol = code.left(dash);
    // A colon would split the list, a "*" would turn the symbol into a pattern for other codes.
    if (symbol.contains(u':') || symbol.contains(u'*') || symbol.contains(u'\r') || symbol.contains(u'\n'))
        return {};
    return symbol;
}

bool Regulation_RegisterSymbol(int row, const QString& modelCode)
{
    const QString symbol = Regulation_Symbol(modelCode);
    if (symbol.isEmpty() || row < 1 || row > ExhaustRowCount || settings::paths().DataDir.isEmpty())
        return false;
    const QString file = settings::paths().DataDir + u'/' + settings::sysinit::kFileName;
    const QString key = settings::haigasKey(row - 1, settings::sysinit::kHaigasMarks);
    // Appended to the marks the file holds under its lock, so a symbol another workstation registered
    // meanwhile stays.
    return ini::EditProfileKeys(file, [&](const ini::ProfileView& now) -> QList<ini::ProfileKey> {
        QString marks = vb::Trim(now.text(settings::sysinit::kHaigas, key, QString()));
        if (marks.compare(QStringLiteral("(none)"), Qt::CaseInsensitive) == 0)
            marks.clear();
        if ((u':' + marks).contains(u':' + symbol + u':'))
            return {};
        return {{settings::sysinit::kHaigas, key, marks + symbol + u':'}};
    });
}

} // namespace lm
