#pragma once
// The free-entry dialog of the record sheet: a work instruction, request or part that the master does not
// hold. 追加 puts the typed entry on the sheet's list as it stands; マスター登録 first stores it in a table
// of the master (so the sheet then adds it from the master, with its priority); キャンセル adds nothing.

#include "print/box_limits.h"

#include <QDialog>
#include <QStringList>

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
    struct Request {
        int kindNo = 0; // 0 work instruction, 1 replacement part, 2 request item
        QString masterFile;
        QString kindCaption;
        int codeLength = 15;
        QString nameCaption, nameColumn;
        print::Box nameBox = print::Box::WorkName; // the name takes what its printed items hold
        QString priceCaption, priceColumn;
        QStringList tables; // the master's tables a new entry may go into ("name;Description")
    };
    // ok: add the typed entry as it stands. Not ok with a name: the entry was stored in the master.
    struct Answer {
        bool ok = false;
        QString code, name;
        float qty = 0;
    };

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
    bool nameGiven();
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
