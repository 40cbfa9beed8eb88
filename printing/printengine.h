#pragma once
// The print engine as its callers use it: a job, positioning and writing,
// the stacks, rules and headings, pictures, the vertical accounting with its
// breaks, the closing pictures and the progress dialog.
#include "printing/closingpictures.h"
#include "printing/prcursor.h"
#include "printing/printjob.h"
#include "printing/prlines.h"
#include "printing/prpictures.h"
#include "printing/prprogress.h"
#include "printing/prstacks.h"
#include "printing/prvertical.h"
