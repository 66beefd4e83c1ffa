#pragma once

namespace qv {

// The six ways the main window shows its three views.
enum class Layout { ListAndGuide, ListAndHtml, HtmlAndGuide, List, Html, Guide };

} // namespace qv
