#include "vehicle/vehicle_names.h"

#include "platform/vb/vb.h"

namespace lm
{

namespace
{

QString cleanCarName(const QString& name)
{
    const QString wide = vb::StrConv(name, vb::vbWide);
    if (wide == u"イスズ" || wide == u"イスヾ")
        return QStringLiteral("いすゞ");
    if (wide == u"ミツビシ")
        return QStringLiteral("三菱");
    if (wide == u"ヒノ")
        return QStringLiteral("日野");
    if (wide == u"日産")
        return QStringLiteral("ニッサン");
    if (wide == u"富士重工")
        return QStringLiteral("スバル");
    return wide;
}

QString cleanBodyShape(const QString& name)
{
    const QString narrow = vb::StrConv(name, vb::vbNarrow);
    if (narrow.contains(QStringLiteral("ｽﾃｰｼｮﾝﾜ")))
        return QStringLiteral("ｽﾃｰｼｮﾝﾜｺﾞﾝ");
    return narrow;
}

} // namespace

QString carNameKind()
{
    return QStringLiteral("車名");
}

QString bodyShapeNameKind()
{
    return QStringLiteral("車体形状");
}

QString MakerName_Clean(const QString& kind, const QString& name, const NameConversion& convert)
{
    // No name stands for the code lists' placeholder, which the conversion table may map like any name.
    const QString source = name.isEmpty() ? QStringLiteral("該当なし") : name;
    if (convert) {
        if (const std::optional<QString> hit = convert(kind, source))
            return *hit;
    }
    // Without a conversion the placeholder stays as the code lists spell it: cleaning would turn it into
    // katakana, a name no list holds.
    if (name.isEmpty())
        return source;
    QString cleaned = name;
    cleaned.remove(u' ');
    cleaned = vb::StrConv(vb::StrConv(cleaned, vb::vbUpperCase), vb::vbKatakana);
    if (kind == carNameKind())
        return cleanCarName(cleaned);
    if (kind == bodyShapeNameKind())
        return cleanBodyShape(cleaned);
    return cleaned;
}

bool VehicleName_IsSafe(const QString& name)
{
    if (name.isEmpty() || name.contains(QStringLiteral("..")))
        return false;
    for (const QChar c : name) {
        if (c == u'/' || c == u'\\' || c == u':' || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

} // namespace lm
