#pragma once

namespace rr {

// The build this binary came from (the commit, with "+changes" when the tree
// had edits), as recorded replay files name it.
const char* BuildId();

}  // namespace rr
