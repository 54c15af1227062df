#pragma once
#include "c/z.h"
#include "generated_elsewhere.h"
