#pragma once
// The free-entry dialog of the record sheet: a work instruction, request or part that the master does not
// hold. 追加 puts the typed entry on the sheet's list as it stands; マスター登録 first stores it in a table
// of the master (so the sheet then adds it from the master, with its priority); キャンセル adds nothing.

#include "lmstool/free_entry.h"

#include <QDialog>

class QLabel;

namespace lm
{

class CSComboBox;
class ImNumber;
class ImText;

class FreeEntryDialog : public QDialog
{
    Q_OBJECT
public:
    using Request = FreeEntry::Request;
    using Answer = FreeEntry::Answer;

    explicit FreeEntryDialog(QWidget* owner = nullptr);
    Answer ask(const Request& request);

    ImText* codeField() const { return code_; }
    ImText* nameField() const { return name_; }
    ImNumber* priceField() const { return price_; }
    ImNumber* qtyField() const { return qty_; }
    CSComboBox* tableChoice() const { return table_; }
    // The two commands, as their buttons run them.
    void addTyped();
    void registerInMaster();

private:
    FreeEntry::Typed typed() const;
    void apply(const ScreenOutcome<FreeEntryControl>& out);
    Request req_;
    Answer answer_;
    QLabel* title_ = nullptr;
    ImText* code_ = nullptr;
    ImText* name_ = nullptr;
    ImNumber* price_ = nullptr;
    ImNumber* qty_ = nullptr;
    QLabel* qtyLabel_ = nullptr;
    CSComboBox* table_ = nullptr;
    QLabel* codeLabel_ = nullptr;
    QLabel* nameLabel_ = nullptr;
    QLabel* priceLabel_ = nullptr;
};

} // namespace lm
