// A long frame slows the fluid down. In one long step it would break up into grain.
float Step(float frameTime) { return min(frameTime, 1.0 / 30.0); }
