#!/usr/bin/env python3
"""The soak run's memory measure: what it takes as the resident size at the start and at the end
of a run, and when it calls that growth."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import soak_driver  # noqa: E402


def minute(first, values, settled=True):
    """Samples every 10 s from `first` on."""
    return [(first + 10 * i, rss, settled) for i, rss in enumerate(values)]


class MemoryMeasureTest(unittest.TestCase):
    def test_runs(self):
        steady_start = minute(240, [355.8, 361.3, 354.6, 356.0, 355.1, 355.8])
        steady_end = minute(3540, [356.6, 350.5, 357.3, 356.2, 356.1, 356.1])
        cases = [
            # name, samples, seconds, start, end, grew
            ("a sample taken while the program ended by itself does not set the start",
             steady_start + [(300, 317.1, False)] + steady_end, 3600, 355.8, 356.15, False),
            ("one high sample at the end (a loading screen) does not make growth",
             steady_start + steady_end[:-1] + [(3600, 395.8, True)], 3600, 355.8, 356.4, False),
            ("memory that climbs through the run is found",
             minute(240, [300.0] * 7) + minute(3540, [345.0, 350.0, 352.0, 355.0, 360.0, 362.0, 365.0]), 3600,
             300.0, 355.0, True),
            ("a short run: its first seconds are not settled, the start is the first settled sample",
             [(10, 378.1, False), (20, 364.7, True), (30, 365.5, True)], 30, 364.7, 365.1, False),
            ("without a settled sample the others are read",
             [(10, 300.0, False), (20, 340.0, False)], 30, 300.0, 320.0, False),
            ("no sample", [], 30, 0.0, 0.0, False),
        ]
        for name, samples, seconds, start, end, grew in cases:
            with self.subTest(name):
                got_start, got_end = soak_driver.rss_pair(samples, seconds)
                self.assertAlmostEqual(got_start, start, places=2)
                self.assertAlmostEqual(got_end, end, places=2)
                self.assertEqual(soak_driver.memory_grew(got_start, got_end), grew)


if __name__ == "__main__":
    unittest.main()
