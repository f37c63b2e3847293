#pragma once

#include <string>

#include "fenwarde/Data.h"
#include "fenwarde/detail/Field.h"

namespace com_vum_yolv_zup2_data {

/// Twelve parameters of a transform, for the program's own use: no operation takes or gives one.
class TransformInfo : public Data {
public:
    std::string toString() const override;
    virtual ~TransformInfo() = default;

    double* getParam1() { return m_param1.get(); }
    void setParam1(const double& value) { m_param1.set(&value); }
    void setParam1(const double* value) { m_param1.set(value); }

    double* getParam2() { return m_param2.get(); }
    void setParam2(const double& value) { m_param2.set(&value); }
    void setParam2(const double* value) { m_param2.set(value); }

    double* getParam3() { return m_param3.get(); }
    void setParam3(const double& value) { m_param3.set(&value); }
    void setParam3(const double* value) { m_param3.set(value); }

    double* getParam4() { return m_param4.get(); }
    void setParam4(const double& value) { m_param4.set(&value); }
    void setParam4(const double* value) { m_param4.set(value); }

    double* getParam5() { return m_param5.get(); }
    void setParam5(const double& value) { m_param5.set(&value); }
    void setParam5(const double* value) { m_param5.set(value); }

    double* getParam6() { return m_param6.get(); }
    void setParam6(const double& value) { m_param6.set(&value); }
    void setParam6(const double* value) { m_param6.set(value); }

    double* getParam7() { return m_param7.get(); }
    void setParam7(const double& value) { m_param7.set(&value); }
    void setParam7(const double* value) { m_param7.set(value); }

    double* getParam8() { return m_param8.get(); }
    void setParam8(const double& value) { m_param8.set(&value); }
    void setParam8(const double* value) { m_param8.set(value); }

    double* getParam9() { return m_param9.get(); }
    void setParam9(const double& value) { m_param9.set(&value); }
    void setParam9(const double* value) { m_param9.set(value); }

    double* getParam10() { return m_param10.get(); }
    void setParam10(const double& value) { m_param10.set(&value); }
    void setParam10(const double* value) { m_param10.set(value); }

    double* getParam11() { return m_param11.get(); }
    void setParam11(const double& value) { m_param11.set(&value); }
    void setParam11(const double* value) { m_param11.set(value); }

    double* getParam12() { return m_param12.get(); }
    void setParam12(const double& value) { m_param12.set(&value); }
    void setParam12(const double* value) { m_param12.set(value); }

private:
    friend struct fenwarde::Schema<TransformInfo>;

    fenwarde::Field<double> m_param1;
    fenwarde::Field<double> m_param2;
    fenwarde::Field<double> m_param3;
    fenwarde::Field<double> m_param4;
    fenwarde::Field<double> m_param5;
    fenwarde::Field<double> m_param6;
    fenwarde::Field<double> m_param7;
    fenwarde::Field<double> m_param8;
    fenwarde::Field<double> m_param9;
    fenwarde::Field<double> m_param10;
    fenwarde::Field<double> m_param11;
    fenwarde::Field<double> m_param12;
};

}  // namespace com_vum_yolv_zup2_data
