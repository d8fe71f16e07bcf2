// The application's style: the desktop's own, through a thin proxy that
// fetches the pictures of the bars' extension buttons (the arrow a tool bar
// or a menu bar shows when it is too short for its items) when one is first
// drawn, not when the bar is made. The program's bars are never that short;
// fetching those pictures for each bar at start read the description of
// every image format the toolkit can load, to find its PNG reader, before
// the first window could appear.
#pragma once

namespace cyc {

// Before any window exists.
void InstalleStyle();

} // namespace cyc
