"""Builds and installs the boilerkit Python module.

    python3 -m pip install --no-build-isolation .

CMake builds the native module, the plug-in and the stand-in host; the three
shared libraries are installed in the package folder, where the native module
finds the stand-in (run path $ORIGIN) and the package finds the plug-in.
"""

import os
import re
import shutil
import subprocess
import sys
from pathlib import Path

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

ROOT = Path(__file__).resolve().parent


def project_version():
    text = (ROOT / "CMakeLists.txt").read_text()
    return re.search(r"project\(boilerkit VERSION ([0-9.]+)", text).group(1)


class CMakeExtension(Extension):
    def __init__(self, name):
        super().__init__(name, sources=[])


class CMakeBuild(build_ext):
    def build_extension(self, ext):
        target = Path(self.get_ext_fullpath(ext.name)).resolve()
        build = Path(self.build_temp).resolve() / "cmake"
        configure = [
            "cmake", "-S", str(ROOT), "-B", str(build),
            "-DCMAKE_BUILD_TYPE=Release",
            "-DBOILERKIT_TESTS=OFF", "-DBOILERKIT_BENCH=OFF", "-DBOILERKIT_PYTHON=ON",
            "-DPython_EXECUTABLE=" + sys.executable,
            # Installed side by side: every library finds the others beside itself.
            "-DCMAKE_BUILD_WITH_INSTALL_RPATH=ON", "-DCMAKE_INSTALL_RPATH=$ORIGIN",
        ]
        if shutil.which("ninja"):
            configure += ["-G", "Ninja"]
        subprocess.check_call(configure)
        jobs = str(self.parallel or os.environ.get("BOILERKIT_JOBS", "4"))
        subprocess.check_call(["cmake", "--build", str(build), "--target", "_boilerkit",
                               "-j", jobs])

        built = list((build / "python" / "boilerkit").glob("_boilerkit*"))
        if len(built) != 1:
            raise RuntimeError("native module not found in %s" % build)
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copy2(built[0], target)
        for lib in (build / "bin").iterdir():
            if lib.suffix in (".so", ".dll", ".dylib"):
                shutil.copy2(lib, target.parent / lib.name)


setup(
    name="boilerkit",
    version=project_version(),
    description="Engineering-thermodynamics functions for steam-boiler design",
    author="The boilerkit authors",
    license="MIT",
    license_files=["LICENSE"],
    classifiers=["License :: OSI Approved :: MIT License"],
    package_dir={"": "python"},
    packages=["boilerkit"],
    ext_modules=[CMakeExtension("boilerkit._boilerkit")],
    cmdclass={"build_ext": CMakeBuild},
    install_requires=["numpy"],
    extras_require={"plot": ["matplotlib"]},
    python_requires=">=3.9",
    zip_safe=False,
)
