#pragma once
#include "base/Paper.h"

#include <QPageLayout>
#include <QPageSize>

// The book's paper as the PDF writer and the printer take it: the named sheet where
// it is one, else the exact sides; the orientation; no margins (song sheets place
// everything from the paper's corner).
QPageSize pageSizeOf(const paper::Paper& paper);
QPageLayout pageLayoutOf(const paper::Paper& paper);
