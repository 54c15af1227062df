#pragma once
#include "a/own.h"
#include "b/y.h"
