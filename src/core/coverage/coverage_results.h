// The end of the coverage calculation: the number of loudspeakers the room needs.
#pragma once

// The room area over the area of one loudspeaker (1 or more), rounded half up, at least one, and
// never fewer than fit in one row along the room.
double SpeakerCount(double roomAreaM2, double speakerAreaM2, double rowCount);
