// A table whose row names no save of the tree.
const SaveCase kCases[] = {
    {.save = "save", .screen = "clean flow"},
    {.save = "Gone_Save", .screen = "a screen taken out"},
};
