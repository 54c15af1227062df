/*
 * Turns a plate office name into a prefecture and, from that, into an address to search with.
 * GetAdministrativeDivisions trims the name and scans the Offices table, except for 富士山, which
 * fujiPrefecture settles from the company lines. MailNo_SearchAddress calls it and then adds a
 * city part, taken from searchCity when the city's name differs from the office's and otherwise
 * built from the office name itself. Nothing is stored between calls; the tables are constant, and
 * names are compared exactly. An office whose city has another name needs an entry in both Offices
 * and searchCity.
 */
#include "vehicle/plate_offices.h"

#include "platform/vb/vb.h"

#include <utility>

namespace lm
{

namespace
{

const QString Fuji = QStringLiteral("富士山");

// Office -> prefecture. An office that names its own prefecture carries "県" appended at lookup (an
// empty prefecture here); 富士山 is decided by the company address.
struct OfficeRow {
    const char16_t* office;
    const char16_t* prefecture;
};

// The 富士山 row serves plateOfficeNames only: the lookup returns before the scan reaches it, since
// its empty prefecture would come out as "富士山県". 大阪, 京都 and the Hokkaido offices spell out their
// prefecture because appending "県" would be wrong for them.
constexpr OfficeRow Offices[] = {
    {u"品川", u"東京都"},   {u"足立", u"東京都"},     {u"練馬", u"東京都"},     {u"多摩", u"東京都"},
    {u"八王子", u"東京都"}, {u"札幌", u"北海道"},     {u"函館", u"北海道"},     {u"室蘭", u"北海道"},
    {u"帯広", u"北海道"},   {u"釧路", u"北海道"},     {u"北見", u"北海道"},     {u"旭川", u"北海道"},
    {u"大阪", u"大阪府"},   {u"泉", u"大阪府"},       {u"和泉", u"大阪府"},     {u"なにわ", u"大阪府"},
    {u"堺", u"大阪府"},     {u"京都", u"京都府"},     {u"京都南検", u"京都府"}, {u"宮城", u""},
    {u"福島", u""},         {u"岩手", u""},           {u"青森", u""},           {u"新潟", u""},
    {u"長野", u""},         {u"山形", u""},           {u"秋田", u""},           {u"千葉", u""},
    {u"茨城", u""},         {u"群馬", u""},           {u"栃木", u""},           {u"山梨", u""},
    {u"静岡", u""},         {u"岐阜", u""},           {u"三重", u""},           {u"福井", u""},
    {u"石川", u""},         {u"富山", u""},           {u"滋賀", u""},           {u"奈良", u""},
    {u"和歌山", u""},       {u"広島", u""},           {u"鳥取", u""},           {u"島根", u""},
    {u"岡山", u""},         {u"山口", u""},           {u"香川", u""},           {u"徳島", u""},
    {u"愛媛", u""},         {u"高知", u""},           {u"福岡", u""},           {u"佐賀", u""},
    {u"長崎", u""},         {u"熊本", u""},           {u"大分", u""},           {u"宮崎", u""},
    {u"鹿児島", u""},       {u"沖縄", u""},           {u"仙台", u"宮城県"},     {u"いわき", u"福島県"},
    {u"会津", u"福島県"},   {u"八戸", u"青森県"},     {u"長岡", u"新潟県"},     {u"松本", u"長野県"},
    {u"諏訪", u"長野県"},   {u"庄内", u"山形県"},     {u"横浜", u"神奈川県"},   {u"相模", u"神奈川県"},
    {u"川崎", u"神奈川県"}, {u"湘南", u"神奈川県"},   {u"習志野", u"千葉県"},   {u"袖ケ浦", u"千葉県"},
    {u"野田", u"千葉県"},   {u"成田", u"千葉県"},     {u"柏", u"千葉県"},       {u"大宮", u"埼玉県"},
    {u"熊谷", u"埼玉県"},   {u"所沢", u"埼玉県"},     {u"春日部", u"埼玉県"},   {u"川越", u"埼玉県"},
    {u"水戸", u"茨城県"},   {u"土浦", u"茨城県"},     {u"つくば", u"茨城県"},   {u"名古屋", u"愛知県"},
    {u"三河", u"愛知県"},   {u"尾張小牧", u"愛知県"}, {u"豊橋", u"愛知県"},     {u"岡崎", u"愛知県"},
    {u"豊田", u"愛知県"},   {u"一宮", u"愛知県"},     {u"鈴鹿", u"三重県"},     {u"金沢", u"石川県"},
    {u"とちぎ", u"栃木県"}, {u"那須", u"栃木県"},     {u"高崎", u"群馬県"},     {u"富士山", u""},
    {u"浜松", u"静岡県"},   {u"沼津", u"静岡県"},     {u"伊豆", u"静岡県"},     {u"飛騨", u"岐阜県"},
    {u"神戸", u"兵庫県"},   {u"姫路", u"兵庫県"},     {u"福山", u"広島県"},     {u"倉敷", u"岡山県"},
    {u"下関", u"山口県"},   {u"北九州", u"福岡県"},   {u"久留米", u"福岡県"},   {u"筑豊", u"福岡県"},
    {u"佐世保", u"長崎県"}, {u"宮古", u"沖縄県"},     {u"八重山", u"沖縄県"},
};

// The prefecture itself comes first, then its cities and counties, so an address typed without
// "山梨県" is still recognised.
constexpr const char16_t* YamanashiPlaces[] = {
    u"山梨県",       u"甲府市",   u"富士吉田市", u"都留市",   u"山梨市",   u"大月市", u"韮崎市",
    u"南アルプス市", u"北杜市",   u"甲斐市",     u"笛吹市",   u"上野原市", u"甲州市", u"中央市",
    u"西八代郡",     u"南巨摩郡", u"中巨摩郡",   u"南都留郡", u"北都留郡"};

QString fujiPrefecture(const QStringList& companyLines)
{
    // Joining without a separator lets a place name broken over two lines be found: "富士吉" and "田市"
    // give "富士吉田市".
    const QString company = companyLines.join(QString());
    for (const char16_t* place : YamanashiPlaces) {
        if (company.contains(QString::fromUtf16(place)))
            return QStringLiteral("山梨県");
    }
    // An empty company address ends here too.
    return QStringLiteral("静岡県");
}

// City part of the search address for offices that are not named after their city.
QString searchCity(const QString& office)
{
    // Matched exactly, so the caller must pass a trimmed name. 大阪 gives "寝屋川市" and so "大阪府寝屋川市",
    // where the general rule would give "大阪府大阪市".
    static const std::pair<const char16_t*, const char16_t*> special[] = {
        {u"なにわ", u"大阪市"},   {u"大阪", u"寝屋川市"}, {u"庄内", u"東田川郡"}, {u"三河", u"豊田市"},
        {u"尾張小牧", u"小牧市"}, {u"とちぎ", u"栃木市"}, {u"筑富", u"筑後市"}};
    if (office == u"品川" || office == u"足立" || office == u"練馬")
        return office + u'区';
    for (const auto& [name, city] : special) {
        if (office == QString::fromUtf16(name))
            return QString::fromUtf16(city);
    }
    // Empty tells the caller that the city is the office name plus "市".
    return {};
}

} // namespace

QStringList plateOfficeNames()
{
    QStringList names;
    for (const OfficeRow& row : Offices)
        names << QString::fromUtf16(row.office);
    return names;
}

QString GetAdministrativeDivisions(const QString& branchOffice, const QStringList& companyLines)
{
    const QString office = vb::TrimAll(branchOffice);
    if (office == Fuji)
        return fujiPrefecture(companyLines);
    for (const OfficeRow& row : Offices) {
        if (office == QString::fromUtf16(row.office)) {
            const QString prefecture = QString::fromUtf16(row.prefecture);
            return prefecture.isEmpty() ? office + u'県' : prefecture;
        }
    }
    return {};
}

QString MailNo_SearchAddress(const QString& officeText, const QString& addressText,
                             const QStringList& companyLines)
{
    // A typed address wins unchanged, even one made up of blanks only.
    if (!addressText.isEmpty())
        return addressText;
    // The prefecture lookup trims for itself, but searchCity and the concatenation below need the
    // trimmed name as well.
    const QString office = vb::TrimAll(officeText);
    const QString prefecture = GetAdministrativeDivisions(office, companyLines);
    const QString city = searchCity(office);
    if (!city.isEmpty())
        return prefecture + city;
    // Without this test an unknown office such as "中古新規" would be searched as "中古新規市".
    if (prefecture.isEmpty())
        return {};
    // For example "横浜" gives "神奈川県横浜市".
    return prefecture + office + u'市';
}

} // namespace lm
