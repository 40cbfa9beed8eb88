#pragma once
// The print engine as its callers use it: a job, positioning and writing,
// the stacks, rules and headings, pictures, the vertical accounting with its
// breaks, the closing pictures and the progress dialog.
#include "printing/engine/closingpictures.h"
#include "printing/engine/prcursor.h"
#include "printing/engine/printjob.h"
#include "printing/engine/prlines.h"
#include "printing/engine/prpictures.h"
#include "printing/engine/prprogress.h"
#include "printing/engine/prstacks.h"
#include "printing/engine/prvertical.h"
#include "printing/settings/layer.h"

namespace bv::printing {}  // namespace bv::printing
