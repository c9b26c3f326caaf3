// A figure as the page's captions show it: 15 significant digits. The page reads back some of its
// own figures (the room area, the horn's angles) in this form, and the planner reports them so.
#pragma once

double AsShown(double x);
