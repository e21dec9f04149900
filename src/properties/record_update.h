// Rebuilding a component's design record after a property change: from the
// component itself, the value cells of the property grid and the editor
// controls laid over them, put first in the kind's record list in place of
// the component's old record.
#pragma once

#include "model/design_records.h"
#include "model/kinds.h"
#include "platform/forms.h"

namespace corvane::properties {

// What the record of component `ref` of `kind` is rebuilt from, as the
// component, the grid and the kind's editor controls stand now.
RecordSources read_record_sources(platform::Forms& forms, ComponentKind kind, ComponentRef ref);

// Rebuilds the record of component `ref` of `kind`. An empty link cell (a
// label's row 8, a picture box's row 9) shows "XXX" afterwards. Nothing
// when `ref` is no longer a live control.
void update_design_record(platform::Forms& forms, ComponentKind kind, ComponentRef ref);

}  // namespace corvane::properties
