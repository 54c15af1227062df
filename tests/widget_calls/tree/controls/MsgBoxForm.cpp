/*
 * Asks through a parentless message box and returns the pressed button.
 */
namespace lm
{
int MsgBoxForm::ask()
{
    return QMessageBox::question(nullptr, title, text);
}
} // namespace lm
