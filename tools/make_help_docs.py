#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the help documents of help/ as RTF, from the light markup kept below.

Usage:
    python3 tools/make_help_docs.py            # (re)write help/*.rtf
    python3 tools/make_help_docs.py --check    # check help/*.rtf and print their plain text

Markup, one block per paragraph (blocks are separated by blank lines):
    # Title          heading of the document (bold, 14 pt, blue)
    ## Subtitle      subheading (bold, 11 pt)
    - item           bullet item (one line each; consecutive lines form a list)
    1. item          numbered item
    > formula        indented line, for formulas and worked numbers
    text             body paragraph (10 pt); lines of one block are joined with blanks
Inline: **bold**, *italic*, _{subscript}, ^{superscript}, [text](Other.rtf) for a link to
another document of the folder. A blank between digit groups
("398 600") becomes a non-breaking space.

The output is plain ASCII RTF in code page 1252: characters that code page holds are written
as \\'hh, all others as \\uN? (with \\uc1, so a reader without Unicode shows "?").
"""

import pathlib
import re
import sys

HELP_DIR = pathlib.Path(__file__).resolve().parent.parent / "help"

HEADER = (
    r"{\rtf1\ansi\ansicpg1252\deff0\deflang1033"
    r"{\fonttbl{\f0\fswiss\fcharset0 Calibri;}{\f1\froman\fcharset0 Cambria;}}"
    r"{\colortbl ;\red0\green0\blue192;\red0\green0\blue0;\red64\green64\blue64;}"
    r"\viewkind4\uc1"
)

DOCS = {}

# ---------------------------------------------------------------------------------------------
# Reference Frames tutorial
# ---------------------------------------------------------------------------------------------

DOCS["Help(20).rtf"] = """
# The Celestial Sphere

To point at a satellite, a planet or a star we imagine a huge sphere centred on the Earth: the **celestial sphere**. Every direction in space meets this sphere at one point, so a direction can be given by two angles on it, just as a place is given by two angles on a globe. The diagram shows the circles and points from which those angles are measured.

- **Celestial equator** (blue): the Earth's equator projected outwards onto the sky. It splits the sky into a northern and a southern half.
- **Ecliptic** (yellow): the Sun's apparent path around the sky during a year, that is, the plane of the Earth's orbit. It is tilted against the celestial equator by the Earth's axial tilt (the *obliquity*), \u03b5 = 23.45\u00b0.
- **North and South Celestial Poles**: where the Earth's rotation axis, extended, meets the sphere. Each pole is 90\u00b0 from every point of the celestial equator and 23.45\u00b0 from the pole of the ecliptic.
- **Colures** (dark grey): two great circles through both celestial poles. The *equinoctial colure* passes through the two equinoxes, the *solstitial colure* through the two solstices and the poles of the ecliptic.

The celestial equator and the ecliptic cross at two opposite points, the **equinoxes**; the dark line through the centre joins them. The **vernal equinox** is where the Sun crosses the equator going north, around 20 March. It is the zero point of right ascension and the direction of the X axis used on the next pages. Halfway between the equinoxes the Sun reaches its greatest declinations, +23.45\u00b0 at the June solstice and \u221223.45\u00b0 at the December solstice.

*Worked numbers.* The Sun moves along the ecliptic by 360\u00b0/365.25 days \u2248 0.986\u00b0 per day. Its height at noon is 90\u00b0 \u2212 latitude + declination: at latitude 40\u00b0 N that is 73.45\u00b0 in June, 50\u00b0 at the equinoxes and 26.55\u00b0 in December.

Bright colours mark the near half of each circle, darker shades the far half. Move the **Change View (deg.)** slider under the diagram to tilt the sphere: 0\u00b0 looks straight down on the plane of the ecliptic from its north side, 90\u00b0 looks along that plane edge-on; the page opens at 75\u00b0. Use the arrow buttons under the diagram to go to the next or the previous page.
"""

DOCS["Help(21).rtf"] = """
# The Planet-Centred Frame: X, Y and Z

To give a satellite's position as numbers we need a set of axes. The diagram looks down on the Earth from above its **North Pole**; the origin of the frame is the centre of the Earth.

- **X** points from the Earth's centre towards the **vernal equinox** (marked **VE**, down the diagram). This is the direction in which we see the Sun at the March equinox.
- **Y** lies in the equatorial plane, 90\u00b0 east of X (to the right in the diagram).
- **Z (N)** points along the rotation axis through the North Pole, here straight out of the screen towards you.

The three axes form a right-handed set: turning X towards Y turns a right-handed screw along Z (X \u00d7 Y = Z). The X\u2013Y plane is the equatorial plane; the lit side of the disc faces the equinox direction.

The axes point at fixed directions among the stars and **do not turn with the Earth**. This is an *Earth-centred inertial* frame: an orbit stays (nearly) fixed in it while the Earth turns underneath, once per sidereal day, about 15.04\u00b0 per hour, counter-clockwise as seen here.

A position vector of length r with right ascension \u03b1 and declination \u03b4 (next page) has the components

> x = r cos \u03b4 cos \u03b1,    y = r cos \u03b4 sin \u03b1,    z = r sin \u03b4

*Example:* r = 7000 km, \u03b1 = 30\u00b0, \u03b4 = 20\u00b0 gives x = 5697 km, y = 3289 km, z = 2394 km; as a check, \u221a(x\u00b2 + y\u00b2 + z\u00b2) = 7000 km.

The orbit controls of Vantor use this frame. **Inclination** is the angle between the orbit plane and the X\u2013Y plane; **RAAN** is measured in the X\u2013Y plane from +X towards +Y (eastward) to the orbit's ascending node. With the default RAAN of 0\u00b0 the ascending node lies on the X axis, in the direction of the vernal equinox.
"""

DOCS["Help(22).rtf"] = """
# Right Ascension and Declination

The diagram shows a point on the celestial sphere, its radius vector **R** from the centre, and the two angles that fix its direction in the planet-centred frame of the previous page.

- **Right ascension (RA)**, \u03b1: measured **eastward along the celestial equator** from the vernal equinox (**VE**) to the meridian through the point, from 0\u00b0 to 360\u00b0. Astronomers often give it in hours: 24 h = 360\u00b0, so 1 h = 15\u00b0 and 1 min = 0.25\u00b0.
- **Declination (Dec)**, \u03b4: measured **from the celestial equator** along that meridian, positive towards the north pole (**N**), negative towards the south pole (**S**), from \u221290\u00b0 to +90\u00b0.

In the diagram the white arc along the equator is the right ascension and the white arc up the meridian is the declination; the grey spokes fill the two angles. The point drawn has RA = 60\u00b0 (4 h) and Dec = +60\u00b0.

From the components of the previous page the two angles are

> \u03b1 = atan2(y, x),    \u03b4 = arcsin(z / r)

*Example:* (x, y, z) = (2000, 3464, 6928) km gives r = \u221a(2000\u00b2 + 3464\u00b2 + 6928\u00b2) = 8000 km, \u03b1 = atan2(3464, 2000) = 60\u00b0 and \u03b4 = arcsin(6928/8000) = 60\u00b0: the point in the diagram.

Right ascension and declination belong to the sky, not to the turning Earth: a star keeps the same RA and Dec night after night while it rises and sets.

In the main window the readouts "RA = ... Deg" and "Dec = ... Deg" give the satellite's right ascension and declination. At the ascending node the declination is 0\u00b0 and the RA equals the RAAN. The greatest declination a satellite reaches equals its inclination (or 180\u00b0 \u2212 i for a retrograde orbit): on the default orbit, inclined at 60\u00b0, the Dec readout swings between about +60\u00b0 and \u221260\u00b0 every revolution.

Tilt the sphere with the **Change View (deg.)** slider to see the two arcs from different sides.
"""

DOCS["Help(23).rtf"] = """
# Longitude and Latitude

Right ascension and declination are fixed to the stars. To say which place on the ground a satellite is above, we measure the same kind of angles from the **prime meridian** (**PM**), the meridian through Greenwich, UK, which turns with the Earth.

- **Longitude (Lon)**, \u03bb: measured **eastward along the equator** from the prime meridian to the meridian through the point. Vantor shows 0\u00b0 to 360\u00b0 east; maps often write 0\u00b0\u2013180\u00b0 east or west instead, so 300\u00b0 E is the same as 60\u00b0 W.
- **Latitude (Lat)**, \u03c6: measured **from the equator** along the meridian, positive to the north, from \u221290\u00b0 to +90\u00b0.

The point in the diagram has Lon = 60\u00b0 E and Lat = 60\u00b0 N.

**Latitude and declination** are both measured from the equator, so for a point above the Earth they are the same angle (the geocentric latitude). That is why the "Lat = ... Deg" and "Dec = ... Deg" readouts of the main window always show the same number.

**Longitude and right ascension** differ by the turn of the Earth. If \u03b8_{G} is the right ascension of the prime meridian at the moment (the *Greenwich sidereal angle*, which grows by 360\u00b0 every sidereal day, 15.04\u00b0 per hour), then

> \u03bb = \u03b1 \u2212 \u03b8_{G}    (add or subtract 360\u00b0 to stay within 0\u00b0 to 360\u00b0)

So while the satellite moves, its "Lon" readout changes at a different rate from its "RA" readout. In Vantor the simulated time starts at the December solstice, day 0, "GMT = 00:00": the Sun stands at right ascension 270\u00b0 and the prime meridian faces away from it (\u03b8_{G} = 90\u00b0). From there \u03b8_{G} grows with the turn of the globe, 360\u00b0 per sidereal day, and "Lon" = "RA" \u2212 \u03b8_{G} at every moment. The Sun moves on along the ecliptic by 0.9856\u00b0 a day, so the "GMT" readout, the mean solar time at the prime meridian, reads 12:00 whenever the mean Sun stands over it and gains a full day in 24 h, while \u03b8_{G} gains 360.99\u00b0.

*Worked numbers.* One revolution of the default orbit takes 124.8 min; in that time the Earth turns 360\u00b0 \u00d7 124.8 min / 1436 min = 31.3\u00b0, so each pass crosses the equator about 31\u00b0 further west than the one before. On the ground, 1\u00b0 of latitude is 2\u03c0 \u00d7 6371 km / 360 = 111.2 km, and 1\u00b0 of longitude is 111.2 km \u00d7 cos \u03c6: 55.6 km at latitude 60\u00b0.

Tilt the sphere with the **Change View (deg.)** slider. This is the last page of the Reference Frames tutorial; the **Tutorials** menu also offers **Time Standards**.
"""

# ---------------------------------------------------------------------------------------------
# Time Standards tutorial
# ---------------------------------------------------------------------------------------------

DOCS["Help(31).rtf"] = """
# Solar Day and Sidereal Day

There are two ways to say that the Earth has turned once.

- A **sidereal day** is one turn of 360\u00b0 relative to the distant stars: **23 h 56 min 4 s** (86 164 s).
- A **solar day** is the time from noon to noon, until the Sun stands on the meridian again: **24 h** on average. Our clocks count solar days.

The diagram looks down on the Earth's orbit with the Sun in the centre. The first Earth is on the right; the second is where the Earth is after the number of days set with the **Solar Days** slider (0 to 365; the page opens at 60). The second Earth's grid keeps the first one's orientation in space: it shows the Earth as after whole turns relative to the stars. But the Earth has also moved along its orbit, by the angle \u03b8 = days \u00d7 360\u00b0 / 365.25, so the Sun now lies in a different direction and the lit half has turned with it. After that many solar days the real Earth has turned further than the grid shows, by exactly \u03b8, which brings each meridian back to face the Sun at its noon: the extra turn \u03b8 is what the solar days add over the sidereal ones.

**Why the solar day is longer.** In one day the Earth moves 360\u00b0 / 365.25 \u2248 0.986\u00b0 along its orbit, so the direction of the Sun turns by the same angle. To bring the Sun back to the meridian the Earth must turn 360.986\u00b0, not 360\u00b0. At 360.986\u00b0 per 24 h, the extra 0.986\u00b0 takes 3 min 56 s.

**Counting over a year.** In 365.25 solar days the Earth turns 366.25 times relative to the stars: one turn more, because it has gone once around the Sun. Hence

> sidereal day = 24 h \u00d7 365.25 / 366.25 = 23.9345 h = 23 h 56 min 4 s

The line at the top of the diagram does this count for the days you choose: for 60 solar days it shows Sidereal Days = 60 \u00d7 366.25 / 365.25 = 60.16, and the Earth has moved 60 \u00d7 360\u00b0 / 365.25 = 59.1\u00b0 around the Sun. At 365 solar days the second Earth is back just short of the first and the count reads 366.00.

**What it means in practice.** A star rises about 3 min 56 s earlier each night, two hours earlier after a month. Orbits are timed against the stars: a geostationary satellite needs a period of one *sidereal* day, 1436 min, not 1440 min. The Earth's banner in the main view, "Day = 23.9 hours", is its sidereal day, 23.9345 h.

The "GMT" readout of the main window counts solar days, as a clock does: one revolution of the geosynchronous orbit, 1436 min, brings it to "GMT = 23:56", and 1440 min of simulated time bring it back to "GMT = 00:00", by which time the globe has turned 360.99\u00b0.
"""

DOCS["Help(32).rtf"] = """
# GMT and Local Time

**Greenwich Mean Time (GMT)** is the mean solar time on the prime meridian (longitude 0\u00b0) through the Royal Observatory at Greenwich. It is the common clock for the whole world: satellite passes, launch times and ground-station schedules are given in it, so that everyone means the same moment.

**Coordinated Universal Time (UTC)** is today's official form of it. UTC is kept by atomic clocks and held within 0.9 s of the Earth's actual rotation by occasional leap seconds. For everyday use, and in this program, GMT and UTC are the same.

**Time zones.** The Earth turns 360\u00b0 in 24 solar hours: **15\u00b0 per hour**, or 1\u00b0 every 4 minutes. So noon comes 1 hour later for every 15\u00b0 you go west. Time zones are roughly 15\u00b0 wide and centred on multiples of 15\u00b0, and

> local time = GMT + offset,    offset \u2248 longitude / 15\u00b0 (east positive)

*Examples:* New York, 74\u00b0 W, is in the \u22125 h zone (\u22124 h with summer time); Central Europe, zone centre 15\u00b0 E, is +1 h; India uses +5.5 h.

**The clock.** The line at the top of the diagram shows GMT and your computer's local time, updated four times a second, as year-month-day and hh:mm:ss (for example 2025-Mar-05 14:00:00). The program takes the local time from the computer's clock and works out

> GMT = local time \u2212 GMT Offset

so set the **GMT Offset** slider (\u221224 to +24 h; the page opens at \u22124) to your own zone. With an offset of \u22124, a local time of 10:00:00 gives GMT 14:00:00 the same day; with +2, a local time of 01:30:00 on 5 March gives GMT 23:30:00 on 4 March: the date rolls back too. For a half-hour zone type the number, for instance 5.5, into the box beside the slider; the clock reads the box at its next tick.

**The picture.** The Sun is in the centre, with the four season markers (Winter Solstice, Spring Equinox, Summer Solstice, Fall Equinox) of the northern hemisphere. The Earth stands where it is on its orbit today, with its night side dark: it starts from the Winter Solstice marker about ten days before 1 January and moves 360\u00b0 / 365.25 \u2248 0.986\u00b0 a day, one whole day at a time. Its two meridian lines turn once a day with GMT, 15\u00b0 for every hour, so you can watch the Earth's daily turn against the yearly journey around the Sun.

The "GMT" readout in the Orbit Parameters group is different: it belongs to the simulated Earth of the orbit view, not to your computer. It is that Earth's mean solar time at longitude 0\u00b0: it starts at 00:00 on day 0, the December solstice, runs with the satellite's orbit time (backwards when you step back), and reads 12:00 whenever the mean Sun stands over the prime meridian. **View** > **Date and Time\u2026** sets it to any day and time. The clock on this page always shows your computer's real time.
"""

# ---------------------------------------------------------------------------------------------
# Demonstrations
# ---------------------------------------------------------------------------------------------

DOCS["EarthSun.rtf"] = """
# The Earth\u2013Sun Orbit and the Seasons

This demonstration shows the Sun in the centre of the view and the selected planet travelling counter-clockwise around it, seen from above the north side of its orbit; the caption names the planet and gives its tilt and its distance from the Sun. The planet moves 0.5\u00b0 every 50 ms, so one of its years takes about 36 seconds. The label where the true anomaly is normally shown counts the days of that year: "Day = 0" to "Day = 364" for the Earth, to "Day = 686" for Mars, whose year is 686.98 days (Mars is at "Day = 343" half way round). The other satellite readouts show N/A because no satellite moves here. The text below speaks of the Earth; the other planets follow the same rules with their own tilt and year.

The Earth, Mars and Jupiter turn on their axes hundreds or thousands of times in one of their years, far too fast to show at this pace, so their grid stays fixed. Mercury and Venus turn slowly enough to be watched, and their grid turns with them at its true rate, the lighter meridian showing the turn. Mercury turns counter-clockwise, the same way as it travels, one and a half times in its year: three turns on its axis for every two journeys round the Sun. Venus spins backwards: its grid turns clockwise, a little less than once in its year of 224.7 days, because its day, measured against the stars, is 243.0 days long.

## The Earth's orbit

The orbit is almost a circle: semi-major axis a = 149.6 million km, eccentricity 0.0167. Kepler's third law with the Sun's \u03bc = 1.327 \u00d7 10^{11} km\u00b3/s\u00b2 gives

> T = 2\u03c0\u221a(a\u00b3/\u03bc) = 2\u03c0\u221a((1.496 \u00d7 10^{8})\u00b3 / (1.327 \u00d7 10^{11})) s = 3.156 \u00d7 10^{7} s = 365.28 days

These rounded inputs give 365.28 days; the measured sidereal year is 365.26 days. The orbital speed is v = \u221a(\u03bc/a) = 29.8 km/s.

## Why there are seasons

Watch the **N** marker: the Earth's axis keeps pointing the same way in space all year, tilted by 23.45\u00b0 from the perpendicular to the orbit. At Day = 0 the Earth is to the right of the Sun and its north pole leans **away** from the Sun: the December solstice, winter in the north. A quarter of a year later (Day = 91) the axis is sideways to the Sun: the March equinox, with day and night equal everywhere. At Day = 182 the north pole leans **towards** the Sun (June solstice, northern summer), and at Day = 273 comes the September equinox.

The scene, like the program's clock, runs on the *mean* Sun, which moves round at an even 0.9856\u00b0 a day: its equinoxes fall at days 91.3 and 273.9 after the December solstice. The real ones come at about days 89.0 and 275.4, because the Earth's orbit is an ellipse: the Earth moves faster near the Sun in January and slower in July, so the northern winter half of the year, from the September to the March equinox, is about a week shorter than the summer half.

The tilt changes how high the Sun climbs and how long it stays up. At latitude 40\u00b0 N the noon Sun stands 73.45\u00b0 high in June but only 26.55\u00b0 in December. A square metre of ground then receives sunlight in proportion to sin 73.45\u00b0 = 0.96 against sin 26.55\u00b0 = 0.45, more than twice as much, and the day lasts 14.8 h against 9.2 h.

The distance is **not** the cause: the Earth is nearest the Sun (147.1 million km) in early January and farthest (152.1 million km) in early July, so the sunlight is about 7 % stronger in the northern winter.

## The satellite orbit

The planet carries a satellite orbit (periapsis 600 km, apoapsis 3200 km, inclination 75\u00b0, RAAN 0\u00b0). Its plane stays fixed in space, so its lighting changes through the year: the "Eclipse" readout goes from 0 Min at Day = 0 to about 35 Min around Day = 91 and Day = 273, and falls back to about 21 Min at Day = 182. Compare the **Sun Synchronous Orbit** demonstration, whose orbit turns with the Sun.

Pause and play with the playback buttons; the step buttons move the Earth one degree (about one day). "Zoom" enlarges the Earth and its orbit while the path around the Sun keeps its size. Choose **Demos** > **Earth-Sun Orbit** again to end the demonstration, and click "Return to Tutorial" to bring back the tutorial text.
"""

DOCS["SunSynch.rtf"] = """
# Sun-Synchronous Orbit

A **sun-synchronous** orbit is one whose plane turns around the planet's axis once a year, in step with the Sun: for the Earth 360\u00b0 in its tropical year of 365.2422 days, **0.9856\u00b0 per day** eastward. The node then keeps the same *local solar time* all year, so the satellite crosses each latitude at the same local solar time every day. The angle between the orbit plane and the Sun is **not** constant: the Sun climbs 23.45\u00b0 north and south of the equator through the year, and that change is what brings the eclipse season described below. Earth-observation and weather satellites use such orbits so that their pictures are always taken under the same lighting.

## What turns the orbit

The Earth is not a perfect sphere: its equatorial bulge (the J_{2} term of its gravity, J_{2} = 1.0826 \u00d7 10^{\u22123}) pulls on an inclined orbit and makes its node drift:

> d\u03a9/dt = \u2212(3/2) n J_{2} (R_{E}/a)\u00b2 cos i / (1 \u2212 e\u00b2)\u00b2

with the mean motion n = \u221a(\u03bc/a\u00b3) and the equatorial radius R_{E} = 6378 km. For a prograde orbit (i < 90\u00b0) cos i is positive and the node drifts *westward*. To drift *eastward* with the Sun, cos i must be negative: the orbit must be **slightly retrograde**, a little beyond polar.

## Worked numbers for 800 km

For a circular orbit 800 km up, a = 6371 + 800 = 7171 km and n = \u221a(398 600 / 7171\u00b3) = 1.040 \u00d7 10^{\u22123} rad/s. Then (3/2) n J_{2} (R_{E}/a)\u00b2 = 6.61\u00b0 per day, and

> cos i = \u22120.9856 / 6.61 = \u22120.149,    i = **98.59\u00b0**

The demonstration's Earth orbit is inclined at 98\u00b0, where the bulge would turn the node only 0.920\u00b0 per day; the scene nevertheless turns the plane at the ideal 0.9856\u00b0 per day, the rate an orbit at 98.59\u00b0 would have. A real satellite at 98\u00b0 would fall behind the Sun by 0.066\u00b0 a day, 24\u00b0 in a year. The orbit's period is T = 2\u03c0\u221a(a\u00b3/\u03bc) = 6043 s, shown as "Period =  101 Min  (1.68 Hr)": about 14.3 revolutions a day, at 7.5 km/s.

## Other planets

With another planet selected the scene is built for that planet: the node turns 360\u00b0 per that planet's year, and the inclination is the one its own J_{2}, radius and \u03bc give for a circle 800 km up, cos i = \u2212(2/3)(2\u03c0/year) a^{7/2} / (J_{2} R\u00b2 \u221a\u03bc): 94.13\u00b0 for Mars (J_{2} = 1.96 \u00d7 10^{\u22123}, a year of 686.98 days) and 90.07\u00b0 for Jupiter, whose large bulge needs hardly any tilt past polar. Mercury and Venus are too round (J_{2} = 5.0 \u00d7 10^{\u22125} and 4.5 \u00d7 10^{\u22126}): no inclination turns an orbit that fast, so the scene does not start and the help pane says why.

## What you see

The scene is the sun-centred view of the Earth\u2013Sun demonstration, with a circular orbit 800 km up at inclination 98\u00b0. As the Earth goes around the Sun, the orbit ring turns with it, so its nodes keep the same place relative to the Sun line all year; the "RAAN" readout advances with the day count and reads 180 Degrees half a year on (Day = 182). In the **Earth-Sun Orbit** demonstration, by contrast, the orbit keeps a fixed direction in space.

With RAAN 0\u00b0 at Day = 0 the nodes lie at right angles to the Sun line: a *dawn\u2013dusk* orbit that rides along the boundary between day and night, in sunlight nearly all the time, which suits solar-powered radar satellites. For most of the year the "Eclipse" readout shows 0 Min (0 %). Only from about Day = 147 to Day = 218 (mid-May to late July) does the Earth's tilt bring the southern part of the orbit into the shadow, up to about 16 Min per revolution at the June solstice (Day = 182), much as real dawn\u2013dusk satellites see a short eclipse season each northern summer.

Use the playback buttons to pause, play or step the Earth one degree (about one day) at a time. Choose **Demos** > **Sun Synchronous Orbit** again to end the demonstration; "Return to Tutorial" brings back the tutorial text.
"""

DOCS["GeoOrbit.rtf"] = """
# Geosynchronous Orbit

A **geosynchronous** orbit has a period of one *sidereal* day, the time the Earth takes to turn once relative to the stars: 23 h 56 min 4 s = 86 164 s. If the orbit is also circular and lies in the plane of the equator (inclination 0\u00b0), it is **geostationary**: the satellite moves east exactly as fast as the ground below, so it stays over one point of the equator and a dish on the ground can be pointed at it once and for all. Weather, television and communications satellites use this orbit.

## How high?

Kepler's third law, T = 2\u03c0\u221a(a\u00b3/\u03bc), solved for the semi-major axis:

> a = (\u03bc T\u00b2 / 4\u03c0\u00b2)^{1/3} = (398 600 \u00d7 86 164\u00b2 / 4\u03c0\u00b2)^{1/3} km = 42 164 km

Taking away the Earth's equatorial radius of 6378 km gives the well-known **altitude of 35 786 km** (35 793 km above the mean radius of 6371 km that Vantor uses). The speed is v = \u221a(\u03bc/a) = 3.07 km/s.

## The preset

**Demos** > **Geosynchronous Orbit** sets "Periapsis (km)" and "Apoapsis (km)" both to 35 800, inclination 0\u00b0, RAAN 0\u00b0, "Orbit View (Deg.)" 0 (looking down from the north) and "Zoom" 0.8. The readouts agree with the formula:

> a = 6371 + 35 800 = 42 171 km,    T = 2\u03c0\u221a(42 171\u00b3 / 398 600) = 86 185 s

shown as "Period =  1436 Min  (23.94 Hr)". Its radius is 7 km more than the exact 42 164 km, so its period is 21 s longer than a sidereal day and the satellite slips westward by about 0.1\u00b0 per day; real satellites correct such drifts with small thruster burns.

Watch the globe: it turns almost in step with the satellite, so the "Lon" readout hardly moves while "RA" goes once round 360\u00b0 per revolution. Almost, because of those 21 s: each revolution the Earth turns 0.09\u00b0 more than the satellite goes round, and "Lon" slips that much westward. The "GMT" readout, which counts solar days, reads 23:56 after one revolution. The energy readouts show Potential \u22129.5, Kinetic 4.7 and Total \u22124.7 MJ/kg: on a circular orbit the kinetic energy is always minus the total.

## Eclipses

The simulated time starts at the December solstice: the Earth's shadow then points 23.45\u00b0 north of the equator and passes 42 171 km \u00d7 sin 23.45\u00b0 = 16 800 km from the satellite's ring, far more than the Earth's radius, so "Eclipse = 0 Min (0 %)". Only within about three weeks of each equinox does a geostationary satellite cross the shadow, once a day for up to 2 arcsin(6371/42 171) = 17.4\u00b0 of its orbit, about 69 minutes, when it runs on batteries.

## Try it

From 35 800 km the satellite sees the Earth up to 81\u00b0 from the point below it, so three satellites cover everything except the polar caps. Set "Inclination (Deg.)" to 30: the orbit is still geosynchronous, but the "Lat" readout now swings between about +30\u00b0 and \u221230\u00b0 every day. The **Molniya Orbit** demonstration shows another answer to the problem of the far north.

## Other planets

With another planet selected the preset is that planet's **synchronous orbit**: circular and equatorial, with a period of the planet's own sidereal day, a = (\u03bc T\u00b2 / 4\u03c0\u00b2)^{1/3}. Mars (T = 24.6229 h) gives a = 20 428 km, 17 037 km up; Jupiter (T = 9.925 h) gives 160 009 km. Mercury and Venus turn so slowly that such an orbit would lie beyond the reach of their gravity: its radius (242 885 km for Mercury, 1 536 551 km for Venus) is beyond the planet's *Hill sphere*, a_{p} (\u03bc / 3\u03bc_{sun})^{1/3} (about 220 700 km and 1 011 100 km), outside which the Sun pulls a satellite away. Then the orbit is left as it was and the help pane says why.
"""

DOCS["Molniya.rtf"] = """
# Molniya Orbit

The **Molniya** orbit (Russian for "lightning", after the Soviet communication satellites launched from 1965) serves places far north. Seen from latitude 70\u00b0 N a geostationary satellite stands only about 12\u00b0 above the horizon, and beyond 81\u00b0 it cannot be seen at all. A Molniya satellite instead climbs high over the northern hemisphere on a very eccentric orbit, inclined at **63.4\u00b0**, with a period of **half a sidereal day**, and hangs there for most of each revolution.

## The preset

**Demos** > **Molniya Orbit** sets "Periapsis (km)" 600 and "Apoapsis (km)" 39 700, inclination 63.4\u00b0 (the slider moves in whole degrees and stands at 63; the box beside it reads 63.4), RAAN 15\u00b0, "Orbit View (Deg.)" 60 and "Zoom" 0.9. It also sets "ARGP (Deg.)" to 270\u00b0, which puts the periapsis at the orbit's southernmost point and the apoapsis at its northernmost point, at declination 63.4\u00b0.

> a = (6971 + 46 071) / 2 = 26 521 km,    e = 39 100 / 53 042 = 0.737
> T = 2\u03c0\u221a(26 521\u00b3 / 398 600) = 42 983 s = 716 min = 11.94 h

shown as "Period =  716 Min  (11.94 Hr)". Exactly half a sidereal day, 43 082 s = 718 min, would need a = 26 562 km; the preset is about 2 minutes short.

## Kepler's second law at work

The satellite sweeps equal areas in equal times, so it races through periapsis and crawls around apoapsis. Vis-viva, v\u00b2 = \u03bc(2/r \u2212 1/a), gives 9.97 km/s at periapsis (r = 6971 km) and 1.51 km/s at apoapsis (r = 46 071 km); as a check, r v is the same at both, about 69 500 km\u00b2/s. The satellite spends 11.0 h of its 11.9 h, 92 % of the time, north of the equator. Watch the "Velocity" and "Lat" readouts, and the energies trading: Kinetic falls from 49.7 to 1.1 MJ/kg while Potential rises from \u221257.2 to \u22128.7, and Total stays at \u22127.5.

## Why 63.4\u00b0

The Earth's equatorial bulge (J_{2} = 1.0826 \u00d7 10^{\u22123}) slowly turns the line of apsides within the orbit plane:

> d\u03c9/dt = (3/4) n J_{2} (R_{E}/p)\u00b2 (4 \u2212 5 sin\u00b2 i)

with n = \u221a(\u03bc/a\u00b3), p = a(1 \u2212 e\u00b2) and R_{E} = 6378 km. The bracket is zero when sin\u00b2 i = 4/5, at the **critical inclination i = 63.4\u00b0** (or 116.6\u00b0): then the apoapsis stays over the north. At 50\u00b0 the same orbit's apsides would turn 0.17\u00b0 per day, 63\u00b0 a year, and the high point would soon wander south.

## Other planets

With another planet selected the preset is a **Molniya-type orbit** of that planet: a period of half its sidereal day, inclination 63.4\u00b0, ARGP 270\u00b0 and periapsis 600 km up. For Mars that is 738.7 min with the apoapsis 18 355 km up; for Jupiter 297.75 min. On Mercury and Venus the apoapsis (302 976 km and 1 929 282 km from the centre) would lie beyond the planet's Hill sphere, where the Sun's pull wins, so the orbit is left as it was and the help pane says why.

With two revolutions per sidereal day the ground track repeats daily, with apogees over two longitudes 180\u00b0 apart, for instance over Russia and over North America. A group of three satellites gives round-the-clock coverage.
"""

# ---------------------------------------------------------------------------------------------
# Orbital energies (View > Orbital Energy and the user guide)
# ---------------------------------------------------------------------------------------------

DOCS["Energy.rtf"] = """
# Orbital Energies

The line "Orbital Energies (MJ/kg):" in the Orbit Parameters group shows the satellite's **specific** energies: energy per kilogram of satellite, so the numbers do not depend on its mass.

- **Potential** = \u2212\u03bc / r
- **Kinetic** = v\u00b2 / 2
- **Total** \u03b5 = v\u00b2/2 \u2212 \u03bc/r

Here r is the distance from the planet's centre and \u03bc the planet's gravitational parameter (398 600 km\u00b3/s\u00b2 for the Earth). With r in km and v in km/s the energies come out in km\u00b2/s\u00b2, and 1 km\u00b2/s\u00b2 = 10^{6} m\u00b2/s\u00b2 = **1 MJ/kg**.

The potential energy is negative because it is counted from zero at infinite distance: the satellite is held in a "well". A negative total energy means a **bound** orbit (an ellipse); at zero the satellite just escapes (a parabola); above zero it leaves for good (a hyperbola).

## The total stays constant

The vis-viva equation, v\u00b2 = \u03bc(2/r \u2212 1/a), gives

> \u03b5 = v\u00b2/2 \u2212 \u03bc/r = \u03bc/r \u2212 \u03bc/(2a) \u2212 \u03bc/r = \u2212\u03bc / (2a)

The total depends only on the semi-major axis a. While the satellite moves, Potential and Kinetic trade against each other and **Total** does not change.

## The default orbit

Periapsis 600 km, apoapsis 3200 km, so a = 8271 km and \u03b5 = \u2212398 600 / (2 \u00d7 8271) = \u221224.1 MJ/kg.

- At periapsis (r = 6971 km, v = 8.13 km/s): Potential = \u221257.2, Kinetic = 33.1, Total = \u221224.1.
- At true anomaly 90\u00b0 (r = 8066.7 km, altitude 1695.7 km, v = 7.12 km/s): Potential = \u221249.4, Kinetic = 25.3, Total = \u221224.1.
- At apoapsis (r = 9571 km, v = 5.92 km/s): Potential = \u221241.6, Kinetic = 17.6, Total = \u221224.1.

Each readout is rounded on its own to one decimal, so Potential + Kinetic may differ from Total by 0.1.

## Worked comparisons

- A circular orbit has v\u00b2 = \u03bc/r, so Kinetic = \u2212Total and Potential = 2 \u00d7 Total. Geostationary: \u22129.5, 4.7, \u22124.7.
- Escape from 600 km altitude needs Total = 0: v = \u221a(2\u03bc/r) = 10.69 km/s, against 7.56 km/s for a circular orbit there.
- A geostationary orbit's Total is 24.1 \u2212 4.7 = 19.4 MJ/kg above the default orbit's. That difference is not the cost of getting there: what a transfer costs in fuel is set by the speed changes (\u0394v) of its burns. A change of plane alone costs \u0394v but changes no energy: turning a circular 600 km orbit by 60\u00b0 takes \u0394v = 2 v sin 30\u00b0 = 7.56 km/s, yet its Total stays \u221228.6 MJ/kg.
- The same 600 \u00d7 3200 km orbit around Mars has a = 5291 km and a Total of only \u22124.0 MJ/kg, because Mars's \u03bc is 42 828 km\u00b3/s\u00b2.

Use **View** > **Orbital Energy** to show or hide this note in the help pane.
"""

DOCS["KeplersLaws.rtf"] = """
# Kepler's Laws

Johannes Kepler found three rules in the planets' motion around the Sun (1609 and 1619); Newton showed that they follow from gravity, and they hold just as well for a satellite around a planet. Vantor shows each of them: **View** > **Equal Areas** over the orbit view, and **View** > **Plots**, a window of graphs and tables beside the main window. Press F1 there to come back to this page.

## 1. The orbit is an ellipse with the planet at one focus

The ring of the orbit view is that ellipse, and the planet's centre is its focus, not its middle: c = a e from the middle of the ellipse. The distance r from the planet's centre runs from the periapsis radius r_{p} = a(1 \u2212 e) to the apoapsis radius r_{a} = a(1 + e).

*Default orbit:* a = 8271 km and e = 0.157, so r runs from 6971 km to 9571 km; the blue curve "Distance r" in the first graph of the Plots window climbs from 6971 km at time 0 (the periapsis) to 9571 km at half the period and back.

## 2. Equal areas in equal times

The line from the planet to the satellite sweeps equal areas in equal times. Choose **View** > **Equal Areas**: the orbit is cut into sectors from the planet's centre, the first starting at the periapsis, each swept in the same time, period / N, and coloured in turn in two shades with its time written beside it. The sector the satellite is sweeping now fills as it moves. Set N from 2 to 24 with "Equal-area sectors" in the Plots window (8 at start); its table lists each sector's time and area, and in the last row their sums: the period and the ellipse's area \u03c0ab.

*Default orbit, 8 sectors:* each takes 7486 / 8 = 935.7 s and covers \u03c0ab / 8 = 2.653 \u00d7 10^{7} km\u00b2, yet the first spans the true anomalies 0\u00b0 to 59.6\u00b0 and the fifth only 180\u00b0 to 213.9\u00b0. Near the planet the sectors are short and wide, far out long and thin.

*Molniya orbit (Demos > Molniya Orbit), 8 sectors:* each takes about 5373 s and covers 1.866 \u00d7 10^{8} km\u00b2. The first sweeps 135.6\u00b0 of the orbit, the four around the apoapsis together only 89\u00b0 (135.6\u00b0 to 224.4\u00b0), which is why the satellite hangs over the north for most of its 11.9 hours.

The law is the conservation of angular momentum: the area swept per second is h/2, where h = r v cos(flight-path angle) = \u221a(\u03bc a (1 \u2212 e\u00b2)) = 56 704 km\u00b2/s for the default orbit. So the satellite is fastest at periapsis and slowest at apoapsis: the dashed curve "Speed v" runs from 8.13 km/s down to 5.92 km/s and back (Molniya: 9.97 to 1.51 km/s).

## Energy: kinetic against potential

The second graph shows the specific energies against the same time: **Kinetic** v\u00b2/2, **Potential** \u2212\u03bc/r and their sum, **Total**. The total is a flat line at \u2212\u03bc/(2a): what the satellite gains in kinetic energy falling towards the periapsis it loses in potential energy, and back. The three bars beside the graph show the energies at the satellite's place now.

> Default orbit, at periapsis:  Kinetic 33.1,  Potential \u221257.2,  Total \u221224.1 MJ/kg
> at apoapsis:  Kinetic 17.6,  Potential \u221241.6,  Total \u221224.1 MJ/kg
> Molniya orbit:  Kinetic 49.7 at periapsis and 1.1 at apoapsis, Total \u22127.5 MJ/kg

## 3. T\u00b2 is proportional to a\u00b3

The square of the period is proportional to the cube of the semi-major axis, T\u00b2 = (4\u03c0\u00b2/\u03bc) a\u00b3, and the factor depends on the planet alone. Choose **View** > **Pin Orbit** (Ctrl+P) to keep the present orbit: it stays in the orbit view as a dashed ghost ring in its own colour with its number (up to six), and the Plots window lists it with its periapsis and apoapsis altitudes, e, i, period and T\u00b2/a\u00b3. The graph "Kepler's third law" puts each pin at (a\u00b3, T\u00b2), with the line 4\u03c0\u00b2/\u03bc of each planet that has pins: every pin of one planet lies on its line.

*Around the Earth* (\u03bc = 398 600 km\u00b3/s\u00b2), 4\u03c0\u00b2/\u03bc = 9.904269 \u00d7 10^{\u22125} s\u00b2/km\u00b3: the default orbit (T = 7486 s, a = 8271 km), the Molniya orbit (T = 42 983 s, a = 26 521 km) and a geostationary one (T = 86 164 s, a = 42 164 km) all show 9.904269e-05 in the table. Pins around Mars (\u03bc = 42 828) lie on a steeper line, 9.217899 \u00d7 10^{\u22124}: the same orbit takes three times as long there.

A pin keeps its planet: pins of other planets stay in the table and the graph but are drawn only while their planet is shown. Select a row and press Delete to remove that pin, or choose **View** > **Clear Pinned Orbits** to remove them all.

## Keeping the figures

**Save Image\u2026** saves the four graphs as a PNG picture at twice the screen's pixels, for a worksheet or a slide. **Save Data (CSV)\u2026** saves a table for a spreadsheet: the header time_s, true_anomaly_deg, r_km, altitude_km, v_km_s, ke_mj_kg, pe_mj_kg, total_mj_kg and 361 rows, true anomaly 0\u00b0 to 360\u00b0 in steps of 1\u00b0. The file is written whole or not at all: if it cannot be saved, a message says why and any file of that name is left as it was.
"""

# ---------------------------------------------------------------------------------------------
# User guide
# ---------------------------------------------------------------------------------------------

DOCS["Introduction.rtf"] = """
# Welcome to Vantor

Vantor is an interactive program for learning how satellites move. You pick a planet, shape and tilt a satellite orbit with sliders, and watch the satellite go round at a speed that follows its real orbital speed, while readouts give the period, the speed, the position and the energies.

## The main window

- The **orbit view**, the large black area on the left: the planet with its day and night sides, its tilted axis, the Sun far off to the left, the orbit as a ring of dots and the satellite as a small square.
- The **tutorial diagram** at the top right, and under it the **help pane** with the text that goes with it.
- Under the orbit view: the "Orbit View (Deg.)" slider, the playback buttons and the "Zoom" slider, then the groups **Orbit Shape**, **Orbit Position** and **Orbit Parameters**.

## The menus

- **View**: "Satellite" shows or hides the satellite marker; "Orbital Energy" shows or hides the note on orbital energies; "Equal Areas", "Plots", "Pin Orbit" (Ctrl+P) and "Clear Pinned Orbits" show Kepler's laws at work (see [Kepler's Laws](KeplersLaws.rtf)); "Date and Time\u2026" sets the simulated day and time.
- **Demos**: "Earth-Sun Orbit", "Sun Synchronous Orbit", "Geosynchronous Orbit" and "Molniya Orbit" set up prepared scenes for the selected planet, each with its own note in the help pane. Choosing a checked demonstration again ends it; "Return to Tutorial" brings back the tutorial text.
- **Tutorials**: "Reference Frames" (four pages) and "Time Standards" (two pages). Step through the pages with the arrow buttons under the diagram.
- **Orbit**: "Manoeuvre\u2026" opens a window for burns, Hohmann transfers and plane changes (see [Manoeuvres](Manoeuvres.rtf)).
- **Planet**: Mercury, Venus, Earth, Mars or Jupiter. Choosing a planet puts the orbit back to its starting values around that planet.
- **Help**: "User Guide" opens this window; "About Vantor ..." shows the program's version.

## At start

The program opens with the Earth and its default orbit: periapsis 600 km, apoapsis 3200 km, inclination 60\u00b0, RAAN 0\u00b0 and ARGP 270\u00b0. The period readout shows "Period =  125 Min  (2.08 Hr)", and the satellite sets off from the ascending node. The Reference Frames tutorial shows its first page.

## Things to try

1. Drag "Apoapsis (km)" and watch the period and the eccentricity grow.
2. Watch "Velocity": highest at periapsis, lowest at apoapsis.
3. Choose Jupiter or Mercury in the **Planet** menu: the same orbit takes a very different time.
4. Run **Demos** > **Geosynchronous Orbit** and see the satellite keep pace with the turning Earth.

The links at the top of this window (Introduction, Terminology, Main Display, Orbital Energies, Orbit Shape, Orbit Position and Orbit Parameters) open the other topics of this guide.
"""

DOCS["Manoeuvres.rtf"] = """
# Manoeuvres

A satellite changes its orbit by firing its engine for a short while: a **burn**. A burn changes the velocity, not the position, so the new orbit passes through the point where the burn was made. What a burn costs in fuel is its change of velocity, \u0394v ("delta-v"), in km/s. Open the window with **Orbit** > **Manoeuvre\u2026**; F1 in it shows this page.

## A burn at the satellite

The three boxes and sliders give the burn's parts in km/s, from \u22125 to 5, at the point where the satellite stands now:

- **Prograde**: along the velocity (negative: against it, retrograde). It changes the speed and with it the energy, so the size of the orbit.
- **Normal**: at right angles to the orbit's plane, towards the side from which the satellite is seen going round counter-clockwise. It tilts the plane.
- **Radial**: in the plane, at right angles to the velocity, outward. It turns the orbit within its plane and makes it more eccentric.

While the burn is not zero, the orbit view shows the new orbit as a dashed ring in orange, with its periapsis P and apoapsis A, and the window lists it: periapsis and apoapsis altitudes, eccentricity, inclination, period, the burn's \u0394v and the new total energy. **Burn** makes it the orbit: the sliders and boxes of the main window move to its elements and the satellite goes on from the burn point.

*Worked numbers* (the Earth, a circle 600 km up, where v = \u221a(\u03bc/r) = \u221a(398 600/6971) = 7.56 km/s and the period is 96.5 min):

- Prograde 0.1 km/s: the satellite now moves at 7.66 km/s, the total energy rises from \u221228.6 to \u221227.8 MJ/kg, and the far side of the orbit rises to 981 km. The burn point becomes the periapsis; the period grows to 100.5 min.
- Retrograde 0.1 km/s: the burn point becomes the apoapsis and the far side sinks to 243 km. A retrograde burn of 0.17 km/s or more brings the far side down to the surface: the window says "Impact" and shows the arc down to the ground.
- Normal 1 km/s: the plane turns by 7.5\u00b0 (tan 7.5\u00b0 = 1/7.56), but the speed grows to 7.63 km/s as well, so the orbit also becomes an ellipse up to 848 km.
- Radial 0.5 km/s: the sideways part of the velocity stays, yet the orbit becomes 168 \u00d7 1094 km.
- Prograde 3.13 km/s reaches the escape speed \u221a(2\u03bc/r) = 10.69 km/s: the total energy is no longer negative and the window says that the satellite leaves the Earth, with the speed it keeps far away.

## Hohmann's transfer

The cheapest way between two circular orbits in one plane takes two prograde burns. The first turns the circle into an ellipse that just touches the target circle on the far side: the **transfer ellipse**. Half a revolution later, at that far apsis, the second burn makes the orbit circular again. To a lower target both burns are retrograde.

> \u0394v_{1} = \u221a(\u03bc/r_{1}) (\u221a(2r_{2}/(r_{1} + r_{2})) \u2212 1),    \u0394v_{2} = \u221a(\u03bc/r_{2}) (1 \u2212 \u221a(2r_{1}/(r_{1} + r_{2})))

> transfer time = \u03c0 \u221a(a^{3}/\u03bc), a = (r_{1} + r_{2})/2

From 600 km to the geostationary altitude of 35 786 km: a = 24 564 km, \u0394v1 = 9.91 \u2212 7.56 = 2.344 km/s, \u0394v2 = 3.07 \u2212 1.64 = 1.437 km/s, 3.781 km/s in all, and the coast takes 5.32 hours. The planner needs a circular start (eccentricity at most 0.001). **Fly Transfer** makes the first burn where the satellite stands, zooms the view out if the target does not fit, and lets the satellite coast along the transfer ellipse, drawn in orange; the second burn is made by itself when the satellite reaches the far apsis, at the exact time Kepler's equation gives, and the clock and the globe show that time.

## Plane changes are dear

Turning the plane by an angle \u0394i at unchanged speed v turns the velocity vector by \u0394i, and the change of velocity is the third side of a triangle with two sides v:

> \u0394v = 2 v sin(\u0394i/2)

The burn has a normal part v sin \u0394i and a retrograde part v (1 \u2212 cos \u0394i), so the orbit keeps its shape. It is best made at a node, where the orbit crosses the equator: a turn there leaves the node line in place and changes the inclination by exactly \u0394i. **Change Plane** flies the satellite to the next node and turns the plane there.

At 600 km, 30\u00b0 costs 2 \u00d7 7.56 \u00d7 sin 15\u00b0 = 3.914 km/s, more than the whole transfer to the geostationary altitude; 60\u00b0 costs 7.56 km/s, as much as the speed itself. Where the satellite is slow the turn is cheap: the same 30\u00b0 on the geostationary circle (v = 3.07 km/s) costs 1.592 km/s.

Cheaper still is to turn the plane together with a burn that is made anyway, at the slow far apsis of a transfer. From 300 km at inclination 28.5\u00b0 to the geostationary circle, the second burn alone costs 1.468 km/s and the turn on the circle 1.514 km/s, 2.981 km/s apart; combined in one burn, \u221a(v_{1}^{2} + v_{2}^{2} \u2212 2 v_{1} v_{2} cos \u0394i) with v1 = 1.61 km/s on the ellipse and v2 = 3.07 km/s on the circle, it costs only 1.831 km/s. The last line of the window gives this for the angle in its box and the planned transfer.
"""

DOCS["Terminology.rtf"] = """
# Terminology

- **Altitude**: height above the planet's surface, r \u2212 R. Vantor's "Periapsis (km)" and "Apoapsis (km)" are altitudes.
- **Apoapsis**: the point of the orbit farthest from the planet (around the Earth: *apogee*); its distance from the centre is r_{a} = a(1 + e).
- **Argument of periapsis (ARGP)**, \u03c9: the angle in the orbit plane from the ascending node to the periapsis, in the direction of motion.
- **Ascending node**: where the satellite crosses the equator going from south to north; the *descending node* lies opposite.
- **Celestial equator, ecliptic**: the Earth's equator and the plane of its orbit, projected onto the sky; they cross at the equinoxes.
- **Declination (Dec)**: the angle of a direction north (+) or south (\u2212) of the celestial equator.
- **Eccentricity**, e: how stretched the ellipse is, e = c/a: 0 for a circle, close to 1 for a long thin ellipse.
- **Eclipse**: the part of each revolution the satellite spends in the planet's shadow.
- **Focal distance**, c: from the centre of the ellipse to the planet's centre, c = a e.
- **GMT, UTC**: the time on the prime meridian at Greenwich; UTC is its atomic-clock form.
- **Gravitational parameter**, \u03bc = GM: 398 600 km\u00b3/s\u00b2 for the Earth.
- **Inclination**, i: the angle between the orbit plane and the equator: 0\u00b0 equatorial, 90\u00b0 polar, above 90\u00b0 retrograde (moving westward).
- **Latitude, longitude (Lat, Lon)**: the angles of a place north of the equator and east of the prime meridian.
- **Periapsis**: the point of the orbit closest to the planet (around the Earth: *perigee*); r_{p} = a(1 \u2212 e).
- **Period**, T: the time for one revolution, T = 2\u03c0\u221a(a\u00b3/\u03bc) (Kepler's third law).
- **RAAN**, \u03a9: the right ascension of the ascending node.
- **Right ascension (RA)**: the angle of a direction east of the vernal equinox, along the celestial equator.
- **Semi-major axis**, a: half the longest diameter of the ellipse, a = (r_{p} + r_{a})/2. It alone fixes the period and the total energy.
- **Semi-minor axis**, b: half the shortest diameter, b = a\u221a(1 \u2212 e\u00b2).
- **Sidereal day**: one turn of the planet relative to the stars, 23 h 56 min 4 s for the Earth; the *solar day* of 24 h is one turn relative to the Sun.
- **Specific orbital energy**, \u03b5: energy per kilogram, \u03b5 = v\u00b2/2 \u2212 \u03bc/r = \u2212\u03bc/(2a), in MJ/kg.
- **True anomaly**, \u03bd: the angle at the planet's centre from the periapsis to the satellite, in the direction of motion.
- **Vernal equinox**: the direction of the Sun at the March equinox, the zero of right ascension.
- **Vis-viva equation**: v\u00b2 = \u03bc(2/r \u2212 1/a), the speed at any point of an orbit.

*Worked example:* periapsis 600 km and apoapsis 3200 km above the Earth (R = 6371 km) give r_{p} = 6971 km, r_{a} = 9571 km, a = 8271 km, c = 1300 km, e = 0.157, b = 8168 km and T = 7486 s = 124.8 min.
"""

DOCS["MainDisplay.rtf"] = """
# The Main Display

## The orbit view

The large black area shows the selected planet, drawn the same size whatever the planet, with the orbit scaled to it.

- The **banner** at the top gives the planet's data, for example "Earth:  Radius = 6371 km, Tilt = 23.45 deg, Day = 23.9 hours".
- The **Sun** is the yellow disc at the left edge: sunlight comes from the left. The planet's half facing the Sun is light, the other half dark.
- The **N** and **S** markers show the planet's axis, tilted by the planet's tilt. The simulated time starts at the December solstice, when the Earth's north pole leans away from the Sun. The view keeps the Sun at the left as the days go by, so over a year the axis swings round as in the **Earth-Sun Orbit** demonstration, and an orbit fixed in space turns once round relative to the Sun.
- The **equator and two meridians** on the globe turn with the planet, one turn per sidereal day, in step with the satellite's time: they stand still while the satellite is paused, turn back when it steps back, and turn the other way on Venus, which spins retrograde. The brighter meridian runs through longitudes 0\u00b0 and 180\u00b0.
- The **orbit** is a ring of dots: white in sunlight, grey where it runs through the planet's shadow (the cylinder behind the planet, to the right). Dots hidden behind the planet are left out.
- The **satellite** is the small square, white in sunlight and grey in shadow. It moves one degree of true anomaly per step and follows Kepler's second law: fast near periapsis, slow near apoapsis. Every second of orbit time takes 4 ms on screen, so the default orbit (period 7486 s) takes about 30 s per revolution, plus drawing time.

## Controls under the view

- **"Orbit View (Deg.)"** tilts the view: 0 looks straight down on the plane of the planet's orbit from its north side, 90 looks along it edge-on with north up; after a reset it stands at 60. At \u00b1360 it jumps back to 0.
- **Playback buttons**: step back one degree, pause/play (one button that changes between the two), and step forward one degree. The steps also work while paused.
- **"Zoom"** enlarges or shrinks the view from 0.1 to 2.0 (1.5 after a reset). The box beside it shows the factor.
- The **scroll bars** along the right and bottom edges of the view pan it up, down, left and right. Each click moves the picture and the bar springs back to the middle; changing the zoom centres the view again.

Below are the **Orbit Shape**, **Orbit Position** and **Orbit Parameters** groups, described in their own topics.

## The tutorial area

On the right, the tutorial diagram shows the current page of the **Tutorials** menu, and the help pane under it shows its text. Under the diagram are the page buttons and, on some pages, the "Change View (deg.)", "Solar Days" or "GMT Offset" slider. When a demonstration replaces the text, the link "Return to Tutorial" under the help pane brings it back.

## The View menu

"Satellite" shows or hides the satellite marker; the readouts keep updating. "Orbital Energy" shows or hides the note on orbital energies in the help pane. "Equal Areas" fills equal-time sectors of the orbit, "Plots" opens the window of distance, speed and energy graphs, and "Pin Orbit" keeps the orbit as a numbered ghost ring to compare with others: [Kepler's Laws](KeplersLaws.rtf) explains them. "Date and Time\u2026" opens a small window in which you type the day (whole days since the December solstice) and the time of day ("hh:mm") of the simulated clock, or fill both from the buttons for the mean Sun's equinoxes and solstices; "Apply" sets the clock, the globe and the Sun to that moment.
"""

DOCS["OrbitShape.rtf"] = """
# Orbit Shape

An ellipse is fixed by two numbers. The **Orbit Shape** group offers three pairs; each row has two sliders, each with a box beside it showing its value and its caption underneath, and a **Calculate** button. The row you used last defines the orbit, and the **Orbit Parameters** readouts show all the derived values. The rows do not update each other. R below is the planet's radius (6371 km for the Earth).

## Periapsis and apoapsis

"Periapsis (km)" and "Apoapsis (km)" are *altitudes* above the surface, in steps of 100 km from 0 to 100 000 km. The periapsis can never exceed the apoapsis: pushing one past the other moves both. Vantor works out

> c = (h_{a} \u2212 h_{p}) / 2,    a = h_{p} + R + c,    e = c / a,    b = \u221a(a\u00b2 \u2212 c\u00b2)

*Default orbit:* h_{p} = 600 km and h_{a} = 3200 km give c = 1300 km, a = 8271 km, e = 0.157 and b = 8168 km. Drag "Periapsis (km)" up to 4000 and "Apoapsis (km)" follows: a circle 4000 km up, with a period of 175 min.

## Periapsis and eccentricity

"Periapsis (km)" is again an altitude; "Eccentricity" runs from \u22120.20 to 0.99 in steps of 0.01.

> a = (h_{p} + R) / (1 \u2212 e),    h_{a} = a(1 + e) \u2212 R,    b = a\u221a(1 \u2212 e\u00b2)

*Example:* 600 km and e = 0.30 give a = 6971 / 0.7 = 9959 km, an apoapsis of 6575 km and a period of 165 min. A negative eccentricity turns the ellipse round: the altitude you set becomes the farthest point.

## Semi-minor and semi-major axis

"Semi-Minor Axis (km)" and "Semi-Major Axis (km)" are measured from the centre of the ellipse, not from the surface; the semi-minor axis can never exceed the semi-major axis.

> c = \u221a(a\u00b2 \u2212 b\u00b2),    e = c / a,    h_{p} = a \u2212 c \u2212 R,    h_{a} = a + c \u2212 R

*Example:* a = 10 000 km and b = 9800 km give c = 1990 km, e = 0.199, a periapsis of 1639 km and an apoapsis of 5619 km. Watch the periapsis: a short semi-minor axis can take the orbit below the surface, where the readout turns negative.

## Typing values

Type a number into a box and press that row's **Calculate** button to draw the orbit from it. Values are used as typed, so keep them sensible: an eccentricity of 1 or more is no longer an ellipse (the satellite would escape).

In every row the period depends only on a: T = 2\u03c0\u221a(a\u00b3/\u03bc). The 1639 km \u00d7 5619 km orbit (a = 10 000 km) has a period of 166 min, almost the same as the 600 km \u00d7 6575 km one (a = 9959 km). After a change of shape the satellite starts again from a fixed point of the new orbit, 90\u00b0 past the ascending node.
"""

DOCS["OrbitPosition.rtf"] = """
# Orbit Position

The **Orbit Position** group turns the orbit in space without changing its shape. Each slider moves in whole degrees; the box beside it shows the angle. Changing these angles keeps the satellite where it is in its orbit.

## "Inclination (Deg.)"

The angle between the orbit plane and the planet's equator, from \u2212180\u00b0 to 180\u00b0.

- 0\u00b0: an equatorial orbit, moving east with the planet's rotation.
- 90\u00b0: a polar orbit, passing over both poles.
- Above 90\u00b0: a *retrograde* orbit, moving westward against the rotation; 180\u00b0 is equatorial and westward.
- A negative value tilts the plane the other way: \u2212i gives the same plane as +i with the RAAN turned by 180\u00b0.

*Examples:* the International Space Station flies at 51.6\u00b0, GPS satellites at 55\u00b0, Molniya satellites at 63.4\u00b0, sun-synchronous satellites near 98\u00b0, geostationary satellites at 0\u00b0. A rocket launched straight east reaches an inclination equal to the latitude of its launch site (28.5\u00b0 from Cape Canaveral) and gains the Earth's rotation speed, 0.465 km/s at the equator times the cosine of the latitude (0.41 km/s at 28.5\u00b0).

## "RAAN (Deg.)"

The right ascension of the ascending node: the angle along the equator, eastward from the vernal equinox, to the point where the satellite crosses the equator going from south to north. It swings the orbit plane around the planet's axis. The slider runs from \u2212360\u00b0 to 360\u00b0; beyond that it jumps back to 0.

## "ARGP (Deg.)"

The argument of periapsis: the angle in the orbit plane, measured from the ascending node in the direction of motion, to the periapsis. It turns the ellipse within its own plane.

- ARGP 0\u00b0: the periapsis lies at the ascending node.
- ARGP 90\u00b0: the periapsis lies at the orbit's northernmost point.
- ARGP 270\u00b0 (the default): the periapsis lies at the southernmost point and the apoapsis over the north, as on a Molniya orbit.

The satellite's position in the orbit is the *argument of latitude*, u = \u03c9 + \u03bd, the angle from the ascending node. At start the satellite sits at the ascending node (u = 0\u00b0); with the default ARGP of 270\u00b0 its true anomaly is then \u03bd = 90\u00b0, which the "True Anomaly" readout shows.

## Typing values

A number typed into one of these boxes is used the next time the orbit is drawn, for instance when you press a **Calculate** button of the Orbit Shape group. This way you can enter a value such as 51.6, which the sliders cannot set.
"""

DOCS["OrbitParameters.rtf"] = """
# Orbit Parameters

The white **Orbit Parameters** panel shows what Vantor has worked out. The values for the default orbit are given as examples.

## The orbit (updated whenever the orbit is drawn)

- "Period =  125 Min  (2.08 Hr)": the time for one revolution, T = 2\u03c0\u221a(a\u00b3/\u03bc) = 7486 s.
- "Eclipse": the minutes per revolution spent in the planet's shadow and their share of the period. The satellite's true time in each tenth of a degree of the orbit is added up while it is inside the shadow cylinder behind the planet; the default orbit shows about 22 Min (18 %).
- "Semi-Major Axis = 8271 Km" and "Semi-Minor Axis = 8168 Km": a and b.
- "Eccentricity = 0.157": e = c/a = 1300/8271.
- "Periapsis = 600 Km" and "Apoapsis = 3200 Km": the altitudes of the nearest and farthest points.
- "RAAN = 0 Degrees" and "ARGP = 270 Degrees": the orientation of the orbit (see Orbit Position).

## The satellite (updated at every step and after every change)

- "Velocity": the speed from the vis-viva equation, v = \u221a(\u03bc(2/r \u2212 1/a)), in km/sec; 8.1 at periapsis, 5.9 at apoapsis.
- "True Anomaly": the angle from the periapsis to the satellite.
- "Altitude": the height above the surface, r \u2212 R, in km.
- "RA" and "Dec": the satellite's right ascension and declination.
- "Lon" and "Lat": the longitude and latitude of the point below it. "Lat" always equals "Dec". "Lon" is "RA" less the turn of the globe since the start, which runs at one turn per sidereal day.
- "GMT": the mean solar time at longitude 0\u00b0 of the simulated Earth: 00:00 at the start (day 0, the December solstice), 12:00 whenever the mean Sun stands over the prime meridian. It runs with the satellite's orbit time and counts solar days of 24 h, so it reads 23:56 after one turn of the globe. Around other planets it reads "Planet Time": that planet's own mean solar time at its longitude 0\u00b0, in hours of its solar day (4222.6 h on Mercury, 24.66 h on Mars).
- "Orbital Energies (MJ/kg):" Potential = \u2212\u03bc/r, Kinetic = v\u00b2/2 and Total = their sum = \u2212\u03bc/(2a). Total stays the same all round the orbit (see Orbital Energies).

## Worked numbers at the start

The satellite sets off from the ascending node, where the default orbit has true anomaly 90\u00b0 and r is the semi-latus rectum, a(1 \u2212 e\u00b2) = 8066.7 km. The first step moves it one degree on, to true anomaly 91\u00b0:

> r = a(1 \u2212 e\u00b2) / (1 + e cos 91\u00b0) = 8088.9 km,    altitude = 8088.9 \u2212 6371 = 1717.9 km
> v = \u221a(398 600 \u00d7 (2/8088.9 \u2212 1/8271)) = 7.10 km/s

The readouts show "Velocity = 7.1 km/sec", "True Anomaly = 91 Degrees", "Altitude = 1717 km" (the altitude is given in whole km, rounded down), and Potential \u221249.3, Kinetic 25.2, Total \u221224.1.

## Check it yourself

Kepler's second law says r \u00d7 v is the same at periapsis and apoapsis: 6971 km \u00d7 8.134 km/s and 9571 km \u00d7 5.925 km/s both give 56 700 km\u00b2/s. Choose Mars in the **Planet** menu: the same 600 \u00d7 3200 km orbit (a = 5291 km, \u03bc = 42 828 km\u00b3/s\u00b2) takes 195 min.

Readouts that do not apply show N/A, for example while a sun-centred demonstration runs. Pause the satellite with the playback buttons to read the values at one point: a change of shape, orientation, planet or time while paused shows the new orbit's values at the same point at once.
"""

# ---------------------------------------------------------------------------------------------
# Conversion
# ---------------------------------------------------------------------------------------------

BODY = r"\f0\fs20\cf0 "


def encode_char(ch):
    """One character as RTF: ASCII as is, code page 1252 as \\'hh, the rest as \\uN?."""
    code = ord(ch)
    if code < 128:
        return ch
    try:
        byte = ch.encode("cp1252")
        return "\\'%02x" % byte[0]
    except UnicodeEncodeError:
        return "\\u%d?" % (code if code < 32768 else code - 65536)


def inline(text):
    """Escapes RTF specials and turns the inline markup into groups."""
    text = text.replace("\\", "\\\\").replace("{", "\\{").replace("}", "\\}")
    # Markup braces were escaped above; match the escaped forms.
    text = re.sub(r"_\\\{(.*?)\\\}", r"{\\sub \1}", text)
    text = re.sub(r"\^\\\{(.*?)\\\}", r"{\\super \1}", text)
    text = re.sub(r"\*\*(.+?)\*\*", r"{\\b \1}", text)
    text = re.sub(r"\*(.+?)\*", r"{\\i \1}", text)
    # After the emphasis, whose stars would otherwise match the link's \* marks.
    text = re.sub(
        r"\[([^\]]+)\]\(([A-Za-z0-9()_.-]+\.rtf)\)",
        r'{\\field{\\*\\fldinst{HYPERLINK "\2"}}{\\fldrslt{\\ul\\cf1 \1}}}',
        text,
    )
    # Digit groups such as "398 600" are kept on one line.
    text = re.sub(r"(?<=\d) (?=\d{3}\b)", "\u00a0", text)
    return "".join(encode_char(ch) for ch in text)


def blocks(source):
    block = []
    for line in source.strip("\n").split("\n"):
        if line.strip():
            block.append(line.strip())
        elif block:
            yield block
            block = []
    if block:
        yield block


def paragraph(fmt, text):
    return r"\pard" + fmt + BODY + text + r"\par"


def convert(source):
    out = [HEADER]
    for block in blocks(source):
        first = block[0]
        if first.startswith("# "):
            out.append(r"\pard\sb60\sa160\f0\fs28\cf1{\b " + inline(first[2:]) + r"}\cf0\par")
        elif first.startswith("## "):
            out.append(r"\pard\sb120\sa60\f0\fs22\cf1{\b " + inline(first[3:]) + r"}\cf0\par")
        elif first.startswith("- ") or re.match(r"\d+\. ", first):
            for item in block:
                if item.startswith("- "):
                    mark, text = "\\'95", item[2:]
                else:
                    number, text = item.split(" ", 1)
                    mark = number
                out.append(
                    paragraph(r"\fi-240\li480\sa60\tx480", mark + r"\tab " + inline(text))
                )
        elif first.startswith("> "):
            for line in block:
                out.append(paragraph(r"\li480\sa60", inline(line[2:])))
        else:
            out.append(paragraph(r"\sa120", inline(" ".join(block))))
    out.append("}")
    return "\r\n".join(out) + "\r\n"


# ---------------------------------------------------------------------------------------------
# Check: brace balance, ASCII only, and the plain text as a reader would show it
# ---------------------------------------------------------------------------------------------

SKIP_DESTINATIONS = {"fonttbl", "colortbl", "stylesheet", "info"}


def to_text(rtf):
    """A small RTF-to-text pass, enough to proof-read the documents and check their structure."""
    out, stack, skip, i = [], [], False, 0
    uc_skip = 0
    while i < len(rtf):
        ch = rtf[i]
        if ch == "{":
            stack.append(skip)
            i += 1
        elif ch == "}":
            if not stack:
                raise ValueError("unbalanced '}' at offset %d" % i)
            skip = stack.pop()
            i += 1
        elif ch == "\\":
            nxt = rtf[i + 1]
            if nxt == "*":  # an optional destination (a link's target): not text
                skip = True
                i += 2
            elif nxt in "\\{}":
                if not skip:
                    out.append(nxt)
                i += 2
            elif nxt == "*":  # an optional destination: skipped
                skip = True
                i += 2
            elif nxt == "'":
                if uc_skip:
                    uc_skip -= 1
                elif not skip:
                    out.append(bytes([int(rtf[i + 2 : i + 4], 16)]).decode("cp1252"))
                i += 4
            else:
                m = re.match(r"\\([a-z]+)(-?\d+)? ?", rtf[i:])
                if not m:
                    raise ValueError("bad control at offset %d" % i)
                word, arg = m.group(1), m.group(2)
                i += m.end()
                if word in SKIP_DESTINATIONS:
                    skip = True
                elif skip:
                    pass
                elif word == "par":
                    out.append("\n")
                elif word == "tab":
                    out.append("\t")
                elif word == "u":
                    code = int(arg)
                    out.append(chr(code if code >= 0 else code + 65536))
                    uc_skip = 1
        elif ch in "\r\n":
            i += 1
        else:
            if uc_skip:
                uc_skip -= 1
            elif not skip:
                out.append(ch)
            i += 1
    if stack:
        raise ValueError("%d unclosed '{'" % len(stack))
    return "".join(out)


def check():
    ok = True
    for name in sorted(DOCS):
        path = HELP_DIR / name
        data = path.read_bytes()
        problems = []
        if any(b > 127 for b in data):
            problems.append("non-ASCII bytes")
        rtf = data.decode("ascii", "replace")
        if not rtf.startswith(r"{\rtf1\ansi\ansicpg1252"):
            problems.append("bad header")
        if rtf != convert(DOCS[name]):
            problems.append("differs from the markup (run the script without --check)")
        try:
            text = to_text(rtf)
        except ValueError as err:
            problems.append(str(err))
            text = ""
        words = len(text.split())
        print("=" * 100)
        print("%s: %d bytes, %d words%s" % (name, len(data), words,
                                            "" if not problems else "  PROBLEMS: " + "; ".join(problems)))
        print("=" * 100)
        print(text)
        ok = ok and not problems
    return ok


def main():
    if "--check" in sys.argv[1:]:
        sys.exit(0 if check() else 1)
    HELP_DIR.mkdir(exist_ok=True)
    for name, source in DOCS.items():
        (HELP_DIR / name).write_bytes(convert(source).encode("ascii"))
        print("wrote", HELP_DIR / name)


if __name__ == "__main__":
    main()
