#pragma once
// The postal-code lookup: a modal dialog over the postal table of the data folder. The caller creates it
// for one lookup, hands over the window size, the search address, the current address and postal code
// and whether only the postal code is wanted, runs it, and writes back what it returns; a lookup the
// user cancels (or that has no table to search) returns the address and postal code it was given.

#include "lmstool/postal_table.h"

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace lm
{

class PostalLookupDialog : public QDialog
{
    Q_OBJECT
public:
    explicit PostalLookupDialog(QWidget* parent = nullptr);

    // Set by the caller before Run.
    int FrameWidth = 0; // twips: the main window's size; the dialog takes half of each
    int FrameHeight = 0;
    QString SearchAddress;
    QString Address;    // also the result
    QString PostalCode; // also the result
    int MailNoOnly = 0; // non-zero: the address stays as given, only its postal code is looked up

    // Shows the dialog modally (mode 1). 1 when an entry was taken, 0 otherwise (Address and PostalCode
    // then hold what they were given). Without a postal table it says so and returns 0 at once.
    int Run(int mode);

    // The table searched: PostalTable_Path of the data folder unless set.
    QString TablePath;

    QLineEdit* SearchText = nullptr;
    QPushButton* SearchButton = nullptr;
    QListWidget* ResultList = nullptr;
    QLabel* StatusLabel = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;

private:
    void search();
    void take();
    QVector<PostalEntry> table_;
    QVector<PostalEntry> shown_;
};

// The lookup as the certificate screen and the vehicle chart call it for their office, address and
// postal-code fields: an empty address searches the prefecture and city of the plate office (by the shop's
// company lines for 富士山); the fields take what the lookup returns and the caret goes to the end of the
// address, for its house number. A postal code looked up alone (MailNoOnly) moves the focus on past the
// postal-code field, as an entry taken from any list does.
void GetMailNo(int MailNoOnly, QLineEdit* officeField, QLineEdit* addressField, QLineEdit* postalField);

} // namespace lm
