#include "support/gui/code_list_windows.h"

#include "controls/window_helpers.h"
#include "lmstool/ui/CodeListDialog.h"

namespace lm::test
{

CodeListWindows::CodeListWindows(int windows)
{
    Window_ReturnActivationOnClose();
    CodeList_SetAnswerer({});
    CodeList_SetOpener([opened = opened_, windows](const CodeListRequest& r) -> std::optional<CodeEntry> {
        if (++*opened > windows)
            return std::nullopt;
        return CodeListDialog_Open(r);
    });
}

CodeListWindows::~CodeListWindows()
{
    CodeList_SetOpener({});
}

} // namespace lm::test
