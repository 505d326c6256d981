// All that a filter's file needs: its parameters, the renderer frame and the dialog rows.
#pragma once

#include "dialog/rows.h"
#include "shell/image/renderer.h"
#include "shell/scripting.h"
