#pragma once
// Registration of a car name or body shape that the code list does not know: the user confirms the
// name, gives its code (the next free code proposed) and, for a car name, whether it also names a
// car-model database. OK enters the name into the code table, so the next look-up finds it.

#include "lmstool/maker_names.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace lm
{

class NameRegistrationDialog : public QDialog
{
    Q_OBJECT
public:
    explicit NameRegistrationDialog(QWidget* parent = nullptr);

    // Set by the caller before Run.
    int FrameWidth = 0; // twips: the room of the main window, within which the dialog fits its content
    int FrameHeight = 0;
    QString LinkSystemName; // the system the name came from, shown when set
    QString Kind;           // "車名" or "車体形状"
    QString Name;

    // Shows the dialog modally and leaves the result below.
    void Run();

    // The registered code (-1: cancelled), -1 in DbFlag when the name is to be used as a car-model
    // database, and the name as registered.
    int Code = -1;
    int DbFlag = 0;
    QString ResultName;

    QLabel* SourceLabel = nullptr;
    QLabel* KindLabel = nullptr;
    QLineEdit* NameEdit = nullptr;
    QSpinBox* CodeEdit = nullptr;
    QCheckBox* CarDbCheck = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;

private:
    void take();
    void refuse(const QString& text);
};

// This dialog as the opener a name registration is handed (MakerName_Normalize).
NameRegistrationOpener NameRegistrationDialog_Opener();

} // namespace lm
