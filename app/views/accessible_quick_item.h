#pragma once

// Makes Qt Quick items report a disabled state to assistive technology (Qt Quick 6.4 leaves
// the state out, so a screen reader would announce a disabled control as usable), the focus
// only on the item that has it (not on the focus scopes around it), and offer the actions they
// declare with AccessibleActions. Call once,
// before the first view is created: the factory installed last is asked first.
void installAccessibleQuickItems();
