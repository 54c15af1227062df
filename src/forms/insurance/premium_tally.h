#pragma once
// The compulsory-insurance premium tally: the contracts made through the workshop (the second entry of
// F保険 in インデックス.mdb and 各種データ.mdb, read side by side through a link) that count for a period
// and an insurer, without the copy of a record that stands in both databases, cut into pages of 20
// lines with their running premiums and subtotals, and the amounts of the remittance: total premium,
// agent commission, net premium, transfer fee and the amount to remit. Nothing is written back.

#include "forms/insurance/insurance_rules.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <cstdint>
#include <optional>
#include <vector>

namespace lm::dao
{
class Database;
}

namespace lm::forms
{

inline constexpr int kTallyPageLines = 20;
inline constexpr int kTallyPageTexts = 8; // 0 the remarks, 1-7 the spoiled certificates
inline const QString kTallyTitle = QStringLiteral("自賠責保険料集計表印字");

// A contract as a search read it: where its certificate number (証明書番号2) and holder (保険契約者2)
// stand in the text buffer of its source or tally (UTF-8 as stored, without the blanks around them;
// empty for Null), its premium (営業保険料, 0 for Null) and which of the application days' texts is its
// 申込日 ("R 05/04/01"; 0 the empty text of no date).
struct TallyRow {
    int certificate = 0, certificateSize = 0;
    int holder = 0, holderSize = 0;
    double premium = 0;
    int paid = 0;
};

// One line of the tally: a contract kept and its running premium within the page.
struct TallyLine : TallyRow {
    double running = 0;
};

struct PageTotal {
    int32_t lines = 0;
    int32_t subtotal = 0;
};

struct TallySummary {
    int32_t Count = 0;
    int32_t SettledIn7Days = 0; // entered on the screen
    int32_t TotalPremium = 0;
    int32_t AgentFee = 0;
    int32_t NetPremium = 0;
    int32_t TransferFee = 0; // entered on the screen
    int32_t Remittance = 0;
};

// An insurer the tally offers: its name, its four agency lines and the name the sheet is addressed to.
struct TallyInsurer {
    QString name;
    QStringList agency;
    QString addressee;
};

// The tally keeps its lines' texts as the search read them and makes a line's texts when they are asked
// for: a page shows twenty lines of a year's thousands.
struct TallyData {
    QVector<TallyLine> TallyRows; // the kept lines
    QByteArray texts;             // their certificate numbers and holders
    QStringList paidTexts;        // the application days' texts
    int32_t RowCount = 0;
    int32_t PageCount = 0;
    int32_t page = 0;               // the page shown; 0 when there is nothing to show
    int32_t capacity = 0;           // the grid's rows: the result's rows rounded up to whole pages
    QVector<PageTotal> PageTotals;  // page n at n - 1
    QVector<QStringList> PageTexts; // kTallyPageTexts texts per page
    TallySummary summary;

    QString certificate(int line) const;
    QString holder(int line) const;
    QString paid(int line) const;
};

// The contracts a search read, in certificate order, with the texts of all in one buffer and each
// application day's text once: rows are compared and hashed on these bytes, and a text is made only for
// a line asked for.
struct TallySource {
    QByteArray texts;
    std::vector<TallyRow> rows;
    QStringList paidTexts{QString()};

    bool isEmpty() const { return rows.empty(); }
    // Appends a row whose texts are given as stored, blanks and all; `paid` is in paidTexts.
    void append(const char* certificate, int certificateSize, const char* holder, int holderSize,
                double premium, int paid);
};

// The conditions of a search. A period counts only with both dates.
struct TallyFilter {
    std::optional<QDate> from, to;
    std::optional<QString> insurer;
    bool printedOnly = true; // 印字分だけ集計へ反映 = 1: printed applications only
};

// The leading number of a fee text ("1600円" is 1600, "" 0).
double Tally_FeeYen(const QString& fee);
// An application date as the tally shows it: era letter, blank, two-digit era year, month, day.
QString Tally_DateText(const QVariant& applied);

// Replaces the tally by the result of a search: lines without the second copy of a contract (same
// certificate, holder, premium and date), pages, running premiums, subtotals and the summary; the page
// texts start empty. A result without rows keeps the capacity and empties the lines. SettledIn7Days and
// TransferFee stay.
void Tally_Build(TallyData& t, const TallySource& source, const QString& fee);
// The remittance after the transfer fee changed.
void Tally_Remit(TallySummary& s);
// The value of grid slot `index` in column 0-5 (certificate, "1", holder, premium, date, running); a
// null value outside the capacity or the columns, an empty text for a slot past the last line.
QVariant Tally_GridValue(const TallyData& t, int index, int column);

// The contracts of the filter on the link of both job databases' F保険 (LinkDb_Create), sorted by
// certificate number.
// A failure is thrown as DbError (9 locked, else 2) of `source` and table F保険.
TallySource TallySource_Read(dao::Database& link, const TallyFilter& f, const QString& source);
// The insurers of M損保 in their order that have at least one contract that counts.
QVector<TallyInsurer> TallyInsurers_Read(dao::Database& link, bool printedOnly);

} // namespace lm::forms
