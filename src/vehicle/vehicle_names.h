#pragma once
// Car names (車名) and body-shape names (車体形状) as the code lists hold them, and the check a name must
// pass before it becomes part of a file path (a car name names its car-model database 車種/<name>.mdb).

#include <QString>
#include <functional>
#include <optional>

namespace lm
{

// The two name kinds, as the code lists and the conversion tables name them.
QString carNameKind();       // "車名"
QString bodyShapeNameKind(); // "車体形状"

// Looks a name up in the conversion table of a kind (source 名称2 -> 名称1); nullopt without a hit.
using NameConversion = std::function<std::optional<QString>(const QString& kind, const QString& name)>;

// The normalised form of a name read from a certificate: an empty name is "該当なし", looked up like any
// name but never cleaned; a name the conversion table knows is taken as the table gives it; any other
// name loses its half-width blanks and is put in capitals and katakana, then car names go full-width
// (with the usual spellings of いすゞ, 三菱, 日野, ニッサン and スバル) and body shapes half-width (any
// truncated ｽﾃｰｼｮﾝﾜ… is ｽﾃｰｼｮﾝﾜｺﾞﾝ).
QString MakerName_Clean(const QString& kind, const QString& name, const NameConversion& convert);

// True when `name` may become one component of a file path or an entry of the ":"-separated car-model
// database list: not empty, no "/" "\" ":" or "..", no control characters. The same rule as the store's
// MasterName_IsSafe, kept here so the vehicle rules can refuse a name without the store; the store can
// call this one.
bool VehicleName_IsSafe(const QString& name);

} // namespace lm
