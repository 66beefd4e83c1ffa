#pragma once

namespace qv {

// The fonts the windows are laid out for, mapped to fonts this system has; call once after the application starts.
void setUpApplicationLook();

} // namespace qv
