#pragma once
// The insurer master M損保 as the master screen edits it: the list in its order, registering (add or
// change, confirmed first, then written with the list renumbered in one transaction), deleting and
// searching an insurer by its exact short name, the question with the certificate's two-line warning,
// and the formal name and e-JIBAI code taken from the e-JIBAI insurer list.

#include <QString>
#include <QVector>
#include <array>
#include <optional>

namespace lm::forms
{

inline constexpr int kInsurerFields = 7;
// 0 損保会社名, 1 正式社名, 2-5 代理店コード１-４, 6 損保会社コード.
using InsurerFields = std::array<QString, kInsurerFields>;

struct InsurerListRow {
    InsurerFields fields;
    bool named = false; // 損保会社名 is present
};
// Every row of M損保 in 優先度 order. A failure is thrown as DbError (source 各種マスター, table M損保).
QVector<InsurerListRow> InsurerList_Read();

// The question of 登録: the certificate's warning for a name of more than four characters, the reminder
// of the formal name, then "損保会社名 = [...] を追加(変更)してよろしいですか？".
QString Insurer_Question(const QString& name, const QString& formal, bool adding);

enum class InsurerEditResult { Refused, GaveUp, Declined, Done, Failed };
// 登録 of the fields: a row of exactly that name is changed (its name and 優先度 stay), else added first.
// With `listed` (the row as the list showed it) a change writes only the fields that differ from it and is
// refused (Refused, after its message) when another workstation changed one of them meanwhile.
InsurerEditResult Insurer_Register(const InsurerFields& fields,
                                   const std::optional<InsurerFields>& listed = std::nullopt);
// 削除 of the insurer named; `listed` is the number of rows the list shows. With `shown` (the row as the
// list showed it) a row another workstation changed since in any column is refused, naming each value as
// stored now, and stays.
InsurerEditResult Insurer_Delete(const QString& name, int listed,
                                 const std::optional<InsurerFields>& shown = std::nullopt);
// 検索: the list row of the name, or -1 after the message of an empty list, an empty name or no match.
int Insurer_Search(const QVector<InsurerListRow>& list, const QString& name);

// "設定" of the e-JIBAI list: its row's formal name and code into the fields; a formal name that does not
// contain the short name is asked about first (false: the user refused, nothing changes).
bool InsurerEJibai_Take(InsurerFields& fields, const QString& formalName, const QString& code);

} // namespace lm::forms
