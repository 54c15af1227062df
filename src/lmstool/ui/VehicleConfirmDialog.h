#pragma once
// The confirmation of a line result that the program cannot place by itself: the vehicle number and
// board row the line sent, its verdicts, and the choice of the job the result belongs to (or discarding
// the result).

#include <QByteArray>
#include <QDialog>
#include <QString>

class QLineEdit;
class QSpinBox;

namespace lm
{

class VehicleConfirmDialog : public QDialog
{
    Q_OBJECT
public:
    VehicleConfirmDialog(const QString& carIdDisp, int row, const QByteArray& verdicts,
                         QWidget* parent = nullptr);
    QString carIdDisp() const;
    int row() const;

private:
    QLineEdit* car_;
    QSpinBox* row_;
};

} // namespace lm
