#pragma once
// The master entry dialog of the master maintenance screen: adds, changes or deletes one row of the work,
// parts, visual-item or request-item table the screen shows. It writes the row itself (after the lock
// wait, in one transaction) and tells the screen whether it did, and which code the row has.

#include "lmstool/master_entry.h"
#include "store/item_master_rows.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QLabel;
class QPushButton;

namespace lm
{

class ImNumber;
class ImText;

class MasterEntryDialog : public QDialog, public MasterEntry
{
    Q_OBJECT
public:
    explicit MasterEntryDialog(QWidget* owner = nullptr);
    // Shows the dialog modally until the row is written or the user gives up.
    Answer run(const Request& request);

    ImText* codeField() const { return code_; }
    ImText* nameField() const { return name_; }
    ImNumber* priceField() const { return price_; }
    QCheckBox* flagBox(int i) const { return flags_[size_t(i)]; }
    // The OK button's command: checks, asks (delete) and writes.
    void ok();

private:
    bool hasFlags() const;
    // The row as the screen showed it when the dialog opened.
    ItemMasterRow shownRow() const;
    Request req_;
    Answer answer_;
    QLabel* heading_ = nullptr;
    QLabel* nameLabel_ = nullptr;
    QLabel* priceLabel_ = nullptr;
    ImText* code_ = nullptr;
    ImText* name_ = nullptr;
    ImNumber* price_ = nullptr;
    std::array<QCheckBox*, 5> flags_{};
    QPushButton* okButton_ = nullptr;
};

} // namespace lm
