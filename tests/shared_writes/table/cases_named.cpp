// The tree's table of save cases: the clean flow's save named with its file.
const SaveCase kCases[] = {
    {.save = "flow.cpp:save", .screen = "clean flow"},
};
